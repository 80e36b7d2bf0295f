#pragma once

#include <memory>

#include "engine/render/meshes/Mesh.h"

namespace engine {

/// A mesh made ready for collisions: a search tree over its triangles, or its convex hull. Making one is slow for a
/// large mesh, and any thread may do it; afterwards it never changes.
class CollisionMesh : public std::enable_shared_from_this<CollisionMesh> {
public:
    struct Data;

    CollisionMesh(MeshPtr source, bool convex);
    ~CollisionMesh();

    const MeshPtr& Source() const { return _source; }
    bool IsConvex() const { return _convex; }
    /// None for a mesh without triangles.
    const Data* Baked() const { return _data.get(); }

private:
    MeshPtr _source;
    bool _convex;
    std::unique_ptr<Data> _data;
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

/// For a worker; hand the result to MeshCollider::SetBaked.
CollisionMeshPtr BakeCollision(MeshPtr mesh, bool convex);

}  // namespace engine
