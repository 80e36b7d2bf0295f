#include "game/slicing/SliceableHuman.h"

#include "engine/Physics.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/slicing/Reslasher.h"
#include "game/slicing/SlicePlane.h"
#include "game/slicing/SlicedPiece.h"

using namespace engine;

namespace {

void ThrowHalf(SceneObject& half, Vec3 velocity, Vec3 flameAt) {
    constexpr float Depth = 0.45f, FlameScale = 1.5f;
    BoxCollider& box = half.Add<BoxCollider>();
    box.FitTo(half.Get<MeshRenderer>()->mesh->bounds);
    box.size.z = Depth;
    SlicedPiece::Launch(half, velocity);
    SlicedPiece::ClearAwayLater(half);

    const ElementModeManager& element = ElementModeManager::Instance();
    if (!element.FireMode() || !element.FireParticle()) return;
    SceneObject& flame = LevelManager::Instance().GetOrAddPool(element.FireParticle()).Get(half.Position());
    flame.SetParent(half).SetLocalPosition(flameAt).SetLocalScale(FlameScale);
}

}  // namespace

void SliceableHuman::PerformCut(Vec3 slicePlaneRotation, bool /*isMeshCollider*/) {
    const bool isStruck = _lightningMesh && ElementModeManager::Instance().LightningMode();
    SceneObject& body = BakeBody("SlicedBody", isStruck ? *_lightningMesh : *_playerMesh);
    if (const auto hull = TakePlane(slicePlaneRotation).SliceObject(body, _insideMaterial)) {
        ThrowHalf(hull->CreateLowerHull(), {0, 2, -2}, {0, 0.281f, 0.243f});
        ThrowHalf(hull->CreateUpperHull(), {0, 0, 3}, {0, 0.2f, 0.9f});
    }
    body.SetActive(false).Destroy();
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
        cutAgain(hull->CreateLowerHull(), middle - axis::Up);
        cutAgain(hull->CreateUpperHull(), middle + axis::Up);
    }
    body.SetActive(false).Destroy();
    Object().Destroy();
}

SceneObject& SliceableHuman::BakeBody(std::string name, const SkinnedMeshRenderer& source) const {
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
