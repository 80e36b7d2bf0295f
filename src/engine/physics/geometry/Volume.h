#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class CollisionMesh;
}

namespace engine::physics {

/// The space that a collider takes up at one moment: a core, padded all round by `radius`.
struct Volume {
    enum class Kind : uint8_t {
        Box,
        Round,    ///< A sphere or a capsule: the core is a point, or a line along y.
        Hull,     ///< The core is `mesh`'s hull.
        Surface,  ///< `mesh`'s triangles, hollow. Where it must be convex it counts as its box.
    };

    Kind kind = Kind::Box;
    Vec3 center;
    glm::mat3 axes{1};  ///< A pure rotation.
    Vec3 extents;       ///< Half the size of the box around the core, along `axes`.
    float radius = 0;
    const CollisionMesh* mesh = nullptr;
    Vec3 meshScale{1};  ///< Negative when mirrored, never zero.

    static Volume Sphere(Vec3 center, float radius) {
        return {.kind = Kind::Round, .center = center, .radius = radius};
    }

    Volume MovedBy(Vec3 offset) const;
    Bounds WorldBounds() const;
    /// Around it here and after `motion`.
    Bounds SweptBounds(Vec3 motion) const;
    /// The radius of a ball that fits inside, near enough.
    float InnerRadius() const { return std::min({extents.x, extents.y, extents.z}) + radius; }
    Vec3 FarthestOfCore(Vec3 direction) const;
};

/// Where a moving volume first touches another.
struct Impact {
    float fraction = 0;  ///< Of the motion.
    Vec3 point;
    Vec3 normal;  ///< Of the surface that was hit.
};

bool Overlap(const Volume& a, const Volume& b);
/// None when `mover` starts in touch with `target`. Triangles are hit from the front only.
std::optional<Impact> Sweep(const Volume& mover, Vec3 motion, const Volume& target);
/// `point` itself when it lies inside.
Vec3 NearestPoint(const Volume& volume, Vec3 point);

}  // namespace engine::physics
