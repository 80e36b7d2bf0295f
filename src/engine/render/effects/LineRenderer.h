#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace engine {

/// Draws an unlit ribbon through a list of points, turned to the camera. A texture's u runs along it.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;    ///< Otherwise the points are in the object's space.
    Ramp<float> width = 0.1f;  ///< Metres, from the first point to the last.
    Ramp<Color> color = Color{};

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    const Material& DefaultMaterial() const override { return PlainTransparent(); }
    Vec3 WorldPoint(size_t index) const;
};

}  // namespace engine
