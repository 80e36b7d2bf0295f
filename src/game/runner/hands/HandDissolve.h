#pragma once

#include <memory>

#include "engine/Core.h"

namespace engine {
struct Material;
class MeshRenderer;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

/// The materials of one renderer.
struct AllMaterials {
    engine::List<std::shared_ptr<engine::Material>> mats;
};

/// Dissolves one upgrade model of a hand in or away.
class HandDissolve : public engine::Component {
public:
    engine::List<engine::Ref<engine::SkinnedMeshRenderer>> matSkinnedMesh;
    engine::List<engine::Ref<engine::MeshRenderer>> matNormalMesh;  ///< Dissolved only when there is no skinned mesh.

    /// With `delay` it first lets the model before it dissolve away. The object is not activated here.
    void Show(bool delay);
    void Hide();
    /// Makes it whole at once.
    void DefaultDissolve();
    void DisableEnable(bool active, bool delay);

    /// These two fill the lists, for a template's recipe.
    void GetRenderers();
    void GetRenderersWithChild();

private:
    static float _duration();
    engine::List<engine::Ref<engine::Renderer>> Group() const;
    engine::Sequence SetActiveLater(bool active, bool delay);
    void AddRenderersOf(engine::SceneObject& object);
};
