#pragma once

#include <string_view>
#include <vector>

#include "engine/render/surfaces/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that cameras draw, while it is enabled and its object is active.
class Renderer : public Component {
public:
    /// One for each sub-mesh; the last serves for any beyond. They are shared: see `OwnMaterial`.
    std::vector<MaterialPtr> materials;
    /// Only solid materials cast shadows. Switch it off for floors and far scenery.
    bool castShadows = true;
    /// Among see-through things, a higher one is drawn later, whatever their distances.
    int sortingOrder = 0;

    /// Holds everything it draws; also answers while it is inactive.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(DrawList& list) const = 0;

    int MaterialCount() const { return std::max(1, int(materials.size())); }
    MaterialPtr SharedMaterial(int index = 0) const;
    void SetSharedMaterial(MaterialPtr material, int index = 0);
    /// The material for writing, copied first if anything else shares it. That costs no draw call.
    /// Do not keep the reference.
    Material& OwnMaterial(int index = 0);

    /// These read the first material and write all of them, for this renderer alone.
    float GetFloat(std::string_view name) const { return MaterialAt(0).GetFloat(name); }
    Color GetColor(std::string_view name = "_Color") const { return MaterialAt(0).GetColor(name); }
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetColor(Color value) { SetColor("_Color", value); }
    void SetTexture(std::string_view name, const TexturePtr& value);

    /// What that sub-mesh is drawn with.
    const Material& MaterialAt(int index) const;

protected:
    /// Serves where `materials` has none.
    virtual const Material& DefaultMaterial() const;
    static const Material& PlainTransparent();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;
    size_t _slot = 0;  ///< Its place in the list of enabled renderers.
};

}  // namespace engine
