#pragma once

#include "engine/core/Transient.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace engine {

/// Draws an unlit ribbon along the way its object has lately come. Switching it off clears it.
/// The ramps, and a texture's u, run from the head to the tail.
class TrailRenderer : public Renderer {
public:
    float seconds = 0.25f;  ///< How long the way stays visible.
    Ramp<float> width{0.2f, 0.0f};
    Ramp<Color> color{Color{}, Color{.a = 0}};
    float minPointDistance = 0.25f;
    bool emitting = true;

    /// Forgets the way so far, as is needed after a jump to another place.
    void Clear() { _points.clear(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    const Material& DefaultMaterial() const override { return PlainTransparent(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Transient<std::vector<Point>> _points;  ///< Oldest first.
};

}  // namespace engine
