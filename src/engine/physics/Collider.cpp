/*
 * Turns colliders into world-space volumes and signs them in and out of the physics world.
 * WorldVolume works the placement out anew at each call: AxesOf splits the object's matrix, then
 * the subclass's Fit adds the shape. Bounds and nearest points are both derived from that volume.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace engine {
namespace {

using physics::PhysicsWorld;
using physics::Volume;

/// Splits an object's matrix into a rotation and a scale, which takes up any mirroring. Skew is dropped.
glm::mat3 AxesOf(const SceneObject& object, Vec3& scale) {
    constexpr float Collapsed = 1e-6f;
    const glm::mat3 matrix(object.Matrix());
    const Vec3 normal = glm::cross(matrix[0], matrix[1]);
    const float width = Length(matrix[0]), area = Length(normal);

    glm::mat3 axes;
    // Two columns are enough to find the axes, so a z scale of 0 still works; if x or y has
    // collapsed, the object's rotation stands in.
    if (area > Collapsed * Collapsed) {
        axes[0] = matrix[0] / width;
        axes[2] = normal / area;
        axes[1] = glm::cross(axes[2], axes[0]);
    } else {
        axes = glm::mat3_cast(object.Rotation());
    }
    // The axes are right-handed, so a mirroring ends up in z: a scale of (-1, 1, 1) comes out as
    // (1, 1, -1) on turned axes.
    for (int i = 0; i < 3; ++i) scale[i] = glm::dot(matrix[i], axes[i]);
    return axes;
}

float Largest(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

}  // namespace

Bounds Collider::WorldBounds() const {
    const std::optional<Volume> volume = WorldVolume();
    return volume ? volume->WorldBounds() : Bounds::Around(Position(), {});
}

Vec3 Collider::NearestPoint(Vec3 point) const {
    const std::optional<Volume> volume = IsActiveAndEnabled() ? WorldVolume() : std::nullopt;
    return volume ? physics::NearestPoint(*volume, point) : point;
}

Ref<RigidBody> Collider::Body() const {
    return Use<PhysicsWorld>().BodyAtOrAbove(&Object());
}

std::optional<Volume> Collider::WorldVolume() const {
    Vec3 scale;
    Volume volume{.center = Object().ToWorld(center), .axes = AxesOf(Object(), scale)};
    // AxesOf has filled `scale` by now. An infinite or NaN coordinate makes the length non-finite,
    // and the collider then has no volume.
    if (!Fit(volume, scale) || !std::isfinite(Length(volume.center + volume.extents))) return std::nullopt;
    return volume;
}

void Collider::OnEnable() {
    Use<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Use<PhysicsWorld>().Remove(*this);
}

bool BoxCollider::Fit(Volume& volume, Vec3 scale) const {
    volume.extents = glm::abs(size * scale) * 0.5f;
    return true;
}

bool SphereCollider::Fit(Volume& volume, Vec3 scale) const {
    volume.kind = Volume::Kind::Round;
    volume.radius = std::abs(radius) * Largest(scale);
    return true;
}

bool CapsuleCollider::Fit(Volume& volume, Vec3 scale) const {
    const Vec3 along = Normalized(direction);
    volume.kind = Volume::Kind::Round;
    // For a direction along an axis, step masks that axis out, so stretching an upright capsule
    // leaves its radius alone. A slanted one counts all three scales.
    volume.radius = std::abs(radius) * Largest(scale * (1.0f - glm::step(0.999f, glm::abs(along))));
    // Half the straight part: height 2 and radius 0.5 leave 0.5. Where the ends would overlap it
    // is 0, which makes a ball.
    volume.extents.y = std::max(0.0f, Length(along * scale) * height * 0.5f - volume.radius);
    volume.axes *= glm::mat3_cast(FromToRotation(axis::Up, along * scale));
    return true;
}

}  // namespace engine
