/*
 * Bakes a render mesh for Bullet, either into a reduced hull or into a tree over its triangles.
 * The constructor copies the vertices, centres them, and takes one of the two ways. The tree
 * refers to the arrays in Data, so the two have to live together.
 */
#include "engine/physics/CollisionMesh.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "engine/physics/geometry/Bullet.h"

namespace engine {
namespace {

using physics::FromBullet;
using physics::ToBullet;

/// Keeps the few dozen vertices that stand out farthest.
void ReduceToHull(std::vector<Vec3>& vertices, Vec3 extents) {
    // Squeezed into a cube first, so that a long thin shape keeps as much detail as a round one.
    extents = glm::max(extents, Vec3(1e-6f));
    btConvexHullShape cloud;
    cloud.setMargin(0);
    // With false, Bullet does not recompute the cloud's bounds after each point.
    for (Vec3 vertex : vertices) cloud.addPoint(ToBullet(vertex / extents), false);

    btShapeHull hull(&cloud);
    // If no hull can be built, the full set of vertices stays.
    if (!hull.buildHull(0)) return;
    vertices.clear();
    for (int i = 0; i < hull.numVertices(); ++i)
        vertices.push_back(glm::clamp(FromBullet(hull.getVertexPointer()[i]), -1.0f, 1.0f) * extents);
    vertices.shrink_to_fit();
}

// Bullet keeps pointers into both vectors and to `data.triangles` instead of copying, so nothing
// here may be resized or moved afterwards.
void BuildTree(CollisionMesh::Data& data) {
    btIndexedMesh part;
    part.m_numTriangles = int(data.indexes.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indexes.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(data.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data.vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    data.triangles.addIndexedMesh(part);
    data.tree = std::make_unique<btBvhTriangleMeshShape>(&data.triangles, true);
}

}  // namespace

CollisionMesh::CollisionMesh(MeshPtr source, bool convex) : _source(std::move(source)), _convex(convex) {
    if (!_source || _source->TriangleCount() == 0) return;
    _data = std::make_unique<Data>();
    _data->vertices = _source->positions;
    // Centred on the bounds, so that dividing by the extents lands within -1 to 1: for x from 2 to
    // 6, a vertex at 6 becomes 2, then 1. MeshCollider::Fit adds the centre back.
    for (Vec3& vertex : _data->vertices) vertex -= _source->bounds.Center();

    if (convex) {
        ReduceToHull(_data->vertices, _source->bounds.Extents());
    } else {
        _data->indexes.assign(_source->indexes.begin(), _source->indexes.end());
        BuildTree(*_data);
    }
}

// Defined here because the header only declares Data, and unique_ptr needs the whole type to
// delete it.
CollisionMesh::~CollisionMesh() = default;

CollisionMeshPtr BakeCollision(MeshPtr mesh, bool convex) {
    return std::make_shared<CollisionMesh>(std::move(mesh), convex);
}

}  // namespace engine
