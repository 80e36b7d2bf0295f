#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace engine {

/// A collider in the shape of a mesh. A new mesh is baked when first needed, unless a worker has done so already.
class MeshCollider final : public Collider {
public:
    MeshPtr mesh;
    /// Its hull, solid, instead of its bare triangles. On a dynamic body a concave mesh counts as its bounding box.
    bool convex = false;

    /// Takes the mesh and the convexity that `BakeCollision` was given.
    void SetBaked(CollisionMeshPtr baked);

private:
    bool Fit(physics::Volume& volume, Vec3 scale) const override;

    mutable CollisionMeshPtr _baked;
};

}  // namespace engine
