#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a ray or a sphere ran into.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< That the ray, or the sphere's centre, had gone.
};

/// The settings of the physical world, and questions to it. Questions see triggers too, and see colliders as they
/// are at this moment; they go by the mask alone, not by which layers meet.
namespace Physics {

/// At first every layer meets every other, and itself.
void SetLayersMeet(int layer, int otherLayer, bool meet = true);
void SetAllLayersMeet(bool meet);
bool LayersMeet(int layer, int otherLayer);

/// Has room for that many dynamic bodies of up to that many colliders each, and for that many joints between them, so
/// that bodies new to the step take nothing new until there are more at once. For while a level is built.
void PrepareBodies(int count, int colliders = 1, int joints = 0);

Vec3 Gravity();
void SetGravity(Vec3 acceleration);

/// The nearest hit. What a cast starts inside is not hit, nor is the back of a triangle.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask mask = AllLayers);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Infinity,
                                     LayerMask mask = AllLayers);

/// In the order in which they were switched on.
List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = AllLayers);
List<Ref<Collider>> OverlapBox(Vec3 center, Vec3 size, Quat rotation = {}, LayerMask mask = AllLayers);

}  // namespace Physics
}  // namespace engine
