/*
 * Cuts its object by a plane, turns both halves into loose bodies with convex colliders and
 * destroys the object. When the plane misses, both entry points return early and the object stays
 * whole. They differ in who places the plane and in whether the pieces are cleared away.
 */
#include "game/slicing/Reslasher.h"

#include "engine/Physics.h"
#include "game/slicing/CustomGravity.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SlicedPiece.h"

using namespace engine;

namespace {

constexpr Vec3 LowerPush{0, 0, 12}, UpperPush{0, 0, 3};

SceneObject& Throw(SceneObject& piece, Vec3 velocity) {
    MeshCollider& collider = piece.Add<MeshCollider>();
    collider.mesh = piece.Get<MeshRenderer>()->mesh;
    collider.convex = true;
    SlicedPiece::Launch(piece, velocity);
    return piece;
}

void DropFast(SceneObject& piece) {
    // CustomGravity looks for the piece's RigidBody when it is enabled, so Throw must have added
    // one first.
    piece.Add<CustomGravity>();
    SlicedPiece::ClearAwayLater(piece);
}

}  // namespace

void Reslasher::Slice(SlicePlane& plane, Vec3 pos) {
    plane.Object().SetPosition(pos);
    const auto hull = plane.SliceObject(Object(), insideMaterial);
    if (!hull) return;
    DropFast(Throw(hull->CreateLowerHull(), LowerPush));
    DropFast(Throw(hull->CreateUpperHull(), UpperPush));
    Object().SetActive(false).Destroy();
}

void Reslasher::SlashTest() {
    const auto hull = myPlane->SliceObject(Object(), insideMaterial);
    if (!hull) return;
    Throw(hull->CreateLowerHull(), LowerPush);
    Throw(hull->CreateUpperHull(), UpperPush + axis::Down * 5.0f);
    Object().SetActive(false).Destroy();
}
