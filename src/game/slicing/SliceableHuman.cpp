/*
 * Bakes the skinned body's present pose into a plain mesh and cuts it by a pooled plane placed
 * slicerOffset above the human. PerformCut works in the shared pose and the reused halves of
 * SlicedPiece, and leaves the human to its caller. PerformCutCPI builds a temporary body, has a
 * Reslasher cut each of its halves again, and destroys the human.
 */
#include "game/slicing/SliceableHuman.h"

#include "engine/Physics.h"
#include "engine/cutting/MeshCut.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/slicing/Reslasher.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SlicedPiece.h"

using namespace engine;

namespace {

void ThrowHalf(const SlicedPiece::Half& half, Vec3 position, Quat rotation, Vec3 velocity, Vec3 flameAt) {
    constexpr float Depth = 0.45f, FlameScale = 1.5f;
    SlicedPiece::Throw(half, position, rotation, velocity, Depth);

    const ElementModeManager& element = ElementModeManager::Instance();
    if (!element.FireMode() || !element.FireParticle()) return;
    // The flame stays a child of the half until TakeHalves picks that half again and sends pooled
    // children back.
    SceneObject& flame = LevelManager::Instance().GetOrAddPool(element.FireParticle()).Get(half.object.Position());
    flame.SetParent(half.object).SetLocalPosition(flameAt).SetLocalScale(FlameScale);
}

}  // namespace

void SliceableHuman::PerformCut(Vec3 slicePlaneRotation, bool /*isMeshCollider*/) {
    const bool isStruck = _lightningMesh && ElementModeManager::Instance().LightningMode();
    const SkinnedMeshRenderer& source = isStruck ? *_lightningMesh : *_playerMesh;
    // The pose is cut where the body stands, into halves kept from earlier cuts: a cutting hero cuts several a frame.
    const Vec3 position = Position();
    const Quat rotation = source.Object().Rotation();
    Mesh& pose = SlicedPiece::PoseToCut();
    source.BakePose(pose);
    const SlicePlane& plane = TakePlane(slicePlaneRotation);
    // The pose's vertices are relative to the body, so the world plane is brought into that space.
    // An unrotated human at height 2 with an offset of 0.5 has its plane at 2.5 in the world and
    // 0.5 here.
    const Plane cut = PlaneInSpaceOf(position, rotation, plane.Position(), plane.Object().Up());
    const auto [lower, upper] = SlicedPiece::TakeHalves();
    // On a miss the halves are still inactive, so the next cut can take them again.
    if (!SlicedPiece::Slicer().Cut(pose, cut, lower.mesh, upper.mesh)) return;
    for (const SlicedPiece::Half& half : {lower, upper}) {
        MaterialsOfHalf(half.renderer.materials, source.materials, pose.SubMeshCount(), _insideMaterial);
        half.renderer.castShadows = source.castShadows;
    }
    ThrowHalf(lower, position, rotation, {0, 2, -2}, {0, 0.281f, 0.243f});
    ThrowHalf(upper, position, rotation, {0, 0, 3}, {0, 0.2f, 0.9f});
}

void SliceableHuman::PerformCutCPI(Vec3 slicePlaneRotation) {
    SceneObject& body = BakeBody("SlicedBodyCPI", *_playerMesh);
    SlicePlane& plane = TakePlane(slicePlaneRotation);
    const Vec3 middle = plane.Position();
    const auto cutAgain = [&](SceneObject& half, Vec3 at) {
        Reslasher& reslasher = half.SetLayer(Layers::SlicedPart).Add<Reslasher>();
        reslasher.insideMaterial = _insideMaterial;
        reslasher.myPlane = plane;
        reslasher.Slice(plane, at);
    };
    if (const auto hull = plane.SliceObject(body, _insideMaterial)) {
        // Slice moves this same plane, so both heights count from the middle saved before: a
        // middle at 3 gives cuts at 2 and 4.
        cutAgain(hull->CreateLowerHull(), middle - axis::Up);
        cutAgain(hull->CreateUpperHull(), middle + axis::Up);
    }
    // This runs after a miss too: the human goes even when no pieces were made.
    body.SetActive(false).Destroy();
    Object().Destroy();
}

SceneObject& SliceableHuman::BakeBody(std::string name, const SkinnedMeshRenderer& source) const {
    // The position is the human's but the rotation is the renderer's, the same frame that
    // PerformCut uses.
    SceneObject& body = CreateObject(std::move(name)).SetPosition(Position()).SetRotation(source.Object().Rotation());
    MeshRenderer& renderer = body.Add<MeshRenderer>();
    renderer.mesh = Share(source.BakePose());
    renderer.materials = source.materials;
    renderer.castShadows = source.castShadows;
    return body;
}

SlicePlane& SliceableHuman::TakePlane(Vec3 angles) const {
    ObjectPool& pool = LevelManager::Instance().GetOrAddPool(_slicePlane->Object());
    return *pool.Get(Position() + axis::Up * slicerOffset, Euler(angles)).Get<SlicePlane>();
}
