#pragma once

#include "engine/physics/MeshCollider.h"
#include "game/voxel/VoxelJob.h"

namespace Cubrix::Jobs::ColliderBaker {

/// Makes a mesh ready for collisions.
struct ColliderBakeJob {
    engine::MeshPtr mesh;
    bool convex = false;
    engine::CollisionMeshPtr baked;

    void Execute() { baked = engine::BakeCollision(std::move(mesh), convex); }
};

/// Bakes a mesh on a worker. The collider keeps its old shape until the new one is ready.
class ColliderBaker final : voxel::VoxelJob<ColliderBakeJob> {
public:
    /// Does nothing when either is missing.
    void BakeCollider(engine::Ref<engine::MeshCollider> collider, engine::MeshPtr mesh) {
        Completed() = {};
        if (!collider || !mesh) return;
        _collider = collider;
        Completed() = {std::move(mesh), collider->convex};
        Schedule();
    }

    bool isCompleted() const { return IsDone(); }

    void FinishBaking() {
        engine::CollisionMeshPtr baked = std::move(Completed().baked);
        if (baked && _collider) _collider->SetBaked(std::move(baked));
    }

private:
    engine::Ref<engine::MeshCollider> _collider;
};

}  // namespace Cubrix::Jobs::ColliderBaker
