#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

class Camera;

/// What a camera sees through.
struct Lens {
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in metres.
    float nearClip = 0.3f;
    float farClip = 300;
    /// The picture's shape (width / height) that the values above are meant for. A narrower picture keeps that width
    /// and shows more above and below; a wider one keeps the height. 0 always keeps the height.
    float designAspect = 9.0f / 16;
};

/// One look at the world: where from, through what, and onto how many pixels.
struct View {
    View() = default;
    View(Vec3 position, Quat rotation, const Lens& lens, Int2 pixelSize);

    /// Whether any of the box may be in sight.
    bool Sees(const Bounds& bounds) const;
    bool SeesLayer(int layer) const { return layerMask >> layer & 1; }
    /// How far before the eye a point lies, in metres.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// Half the picture's width and height at that depth, in metres.
    Vec2 HalfSizeAt(float depth) const { return lens.orthographic ? halfSize : halfSize * depth; }

    /// A viewport point runs from (0, 0) at the bottom left to (1, 1); its z is the depth.
    Vec3 ToViewport(Vec3 point) const;
    Vec3 FromViewport(Vec3 point) const;

    Vec3 position;
    Vec3 right, up, forward;
    Lens lens;
    Int2 pixelSize;
    Vec2 halfSize;  ///< Of the picture, one metre before the eye.
    Mat4 viewProjection;
    std::array<Plane, 6> planes;  ///< Facing inwards.
    uint32_t layerMask = ~0u;
    const Camera* camera = nullptr;  ///< None for a portrait or the sun's view.
};

}  // namespace engine
