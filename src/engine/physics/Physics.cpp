/*
 * Answers casts and overlap queries, and passes settings on to the physics world. Queries go
 * through ForCollidersIn, which narrows the colliders down by layer and bounds before the exact
 * test is made. Volumes are computed during the query, so a collider moved earlier in the same
 * frame is met at its new place.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/world/PhysicsWorld.h"

namespace engine::Physics {
namespace {

using physics::PhysicsWorld;
using physics::Volume;

/// How far a cast without a limit goes.
constexpr float Horizon = 10000;

/// Visits the colliders of `mask` whose bounds touch `region`.
template <class Visit>
void ForCollidersIn(const Bounds& region, LayerMask mask, Visit visit) {
    const PhysicsWorld& world = Use<PhysicsWorld>();
    for (Collider* collider : world.Colliders()) {
        // The cheap tests come first, because WorldVolume has to split a matrix and fit a shape.
        if (!(mask & MaskOf(collider->Layer())) || world.IsGhost(*collider)) continue;
        const std::optional<Volume> volume = collider->WorldVolume();
        // Touching bounds do not prove contact; each visitor makes the exact test itself.
        if (volume && volume->WorldBounds().Overlaps(region)) visit(*collider, *volume);
    }
}

List<Ref<Collider>> Overlapping(const Volume& probe, LayerMask mask) {
    List<Ref<Collider>> found;
    ForCollidersIn(probe.WorldBounds(), mask, [&](Collider& collider, const Volume& volume) {
        if (physics::Overlap(probe, volume)) found.push_back(collider);
    });
    // Sorted by serial, so the result does not depend on the order in which the world lists its
    // colliders.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->Serial(); });
    return found;
}

}  // namespace

void SetLayersMeet(int layer, int otherLayer, bool meet) {
    auto& meets = Use<PhysicsWorld>().settings.meets;
    // Both rows are written to keep the table symmetric: for layers 2 and 5, row 2 changes the bit
    // of 5 and row 5 that of 2. `at` throws for a layer outside the table.
    const auto set = [&](int from, int to) {
        LayerMask& row = meets.at(from);
        row = meet ? row | MaskOf(to) : row & ~MaskOf(to);
    };
    set(layer, otherLayer);
    set(otherLayer, layer);
}

void SetAllLayersMeet(bool meet) {
    Use<PhysicsWorld>().settings.meets.fill(meet ? AllLayers : 0);
}

bool LayersMeet(int layer, int otherLayer) {
    return Use<PhysicsWorld>().settings.meets.at(layer) & MaskOf(otherLayer);
}

void PrepareBodies(int count, int colliders, int joints) {
    Use<PhysicsWorld>().PrepareBodies(count, colliders, joints);
}

Vec3 Gravity() {
    return Use<PhysicsWorld>().settings.gravity;
}

void SetGravity(Vec3 acceleration) {
    Use<PhysicsWorld>().settings.gravity = acceleration;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // A ray is a ball of radius 0.
    return SphereCast(ray, 0, maxDistance, mask);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask) {
    const Volume ball = Volume::Sphere(ray.origin, std::max(radius, 0.0f));
    // An infinite distance becomes the horizon, and a negative one becomes 0.
    const float reach = Clamp(maxDistance, 0, Horizon);
    const Vec3 motion = Normalized(ray.direction) * reach;

    std::optional<RaycastHit> nearest;
    ForCollidersIn(ball.SweptBounds(motion), mask, [&](Collider& collider, const Volume& volume) {
        const std::optional<physics::Impact> impact = physics::Sweep(ball, motion, volume);
        // The impact's fraction is of the whole motion, so 0.25 of a reach of 40 is a distance of
        // 10. Of two equally near hits the first visited stays.
        if (impact && (!nearest || impact->fraction * reach < nearest->distance))
            nearest = RaycastHit{collider, impact->point, impact->normal, impact->fraction * reach};
    });
    if (nearest && radius <= 0) nearest->point = ray.origin + motion * (nearest->distance / reach);
    return nearest;
}

List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlapping(Volume::Sphere(center, radius), mask);
}

List<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask mask) {
    // Extents are half sizes, so a side of 2 gives 1; a negative side counts by its length.
    return Overlapping({.center = center, .axes = glm::mat3_cast(rotation), .extents = glm::abs(size) * 0.5f}, mask);
}

}  // namespace engine::Physics
