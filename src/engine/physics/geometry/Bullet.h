#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/CollisionMesh.h"
#include "engine/physics/geometry/Volume.h"

// Where our geometry meets Bullet's. For the physics module's own source files only.

namespace engine {

/// Vertices are measured from the centre of the mesh's bounds.
struct CollisionMesh::Data {
    std::vector<Vec3> vertices;  ///< Of the hull, when convex.
    std::vector<int> indexes;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;  ///< None when convex.
};

namespace physics {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 origin, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(origin));
}
inline btTransform ToBullet(Vec3 origin, const glm::mat3& m) {
    return btTransform(btMatrix3x3(m[0].x, m[1].x, m[2].x, m[0].y, m[1].y, m[2].y, m[0].z, m[1].z, m[2].z),
                       ToBullet(origin));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A volume's core as a convex shape of Bullet's, with the volume's centre and axes built in.
class CoreShape : public btConvexInternalShape {
public:
    explicit CoreShape(const Volume& volume) : _volume(volume) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(_volume.FarthestOfCore(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        const Bounds bounds = _volume.WorldBounds();
        btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), getMargin(), pose, min, max);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    Volume _volume;
};

}  // namespace physics
}  // namespace engine
