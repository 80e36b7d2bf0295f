/*
 * Gives a collider the shape of a baked mesh. Fit bakes on demand through BakedMeshes, which
 * shares a bake between colliders with the same mesh and convexity, unless SetBaked has already
 * supplied one.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/System.h"

namespace engine {
namespace {

bool IsFor(const CollisionMeshPtr& baked, const MeshPtr& mesh, bool convex) {
    return baked && baked->Source() == mesh && baked->IsConvex() == convex;
}

/// Lets the copies of a template share one bake.
class BakedMeshes final : public System {
public:
    CollisionMeshPtr Get(const MeshPtr& mesh, bool convex) {
        std::erase_if(_inUse, [](const auto& baked) { return baked.expired(); });
        for (const auto& known : _inUse)
            if (CollisionMeshPtr baked = known.lock(); IsFor(baked, mesh, convex)) return baked;
        CollisionMeshPtr baked = BakeCollision(mesh, convex);
        _inUse.push_back(baked);
        return baked;
    }

private:
    // Weak, so that a bake is freed with its last user; Get sweeps out the dead entries.
    std::vector<std::weak_ptr<const CollisionMesh>> _inUse;
};

}  // namespace

void MeshCollider::SetBaked(CollisionMeshPtr baked) {
    _baked = std::move(baked);
    mesh = _baked ? _baked->Source() : nullptr;
    // Clearing the bake leaves `convex` as it was.
    if (_baked) convex = _baked->IsConvex();
}

bool MeshCollider::Fit(physics::Volume& volume, Vec3 scale) const {
    // Triangles are searched in the mesh's own space, which takes a division by the scale.
    constexpr float LeastScale = 1e-5f;
    // Comparing on each call notices a changed `mesh` or `convex`, with no need for setters.
    if (!IsFor(_baked, mesh, convex)) _baked = mesh ? Use<BakedMeshes>().Get(mesh, convex) : nullptr;
    if (!_baked || !_baked->Baked()) return false;

    volume.kind = convex ? physics::Volume::Kind::Hull : physics::Volume::Kind::Surface;
    volume.mesh = _baked.get();
    // The sign is kept for mirrored meshes: -0.000001 becomes -0.00001.
    for (int i = 0; i < 3; ++i) volume.meshScale[i] = Sign(scale[i]) * std::max(std::abs(scale[i]), LeastScale);
    // The baked vertices are centred on the origin, so the volume moves to where the mesh's centre
    // lies.
    volume.center += volume.axes * (mesh->bounds.Center() * scale);
    volume.extents = mesh->bounds.Extents() * glm::abs(scale);
    return true;
}

}  // namespace engine
