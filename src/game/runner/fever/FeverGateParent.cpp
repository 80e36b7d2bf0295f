/*
 * Counts the cubes that reach the teseract and turns each full batch into a star, filling icons
 * and opening gates on the way. The stars' resting places are read at creation, because enabling
 * hides the stars and moves them to a common start. After that the count drives everything: the
 * trigger and the delayed sweep raise it, and CheckTeseracts works out the fill, the stars and the
 * gates from it.
 */
#include "game/runner/fever/FeverGateParent.h"

#include "engine/Physics.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverGate.h"
#include "game/runner/fever/FillHeight.h"
#include "game/runner/fever/TeseractRocketCube.h"

using namespace engine;

namespace {

constexpr float StarStartX = -2.545f, StarSeconds = 0.2f, FillPerStar = 0.333f;

}  // namespace

void FeverGateParent::OnCreate() {
    _gateTeseractsEndPos.clear();
    for (const GateTeseract& stars : _gateTeseracts) {
        List<float>& places = _gateTeseractsEndPos.emplace_back().PosX;
        for (const Ref<SceneObject>& star : stars.GateTeseracts) places.push_back(star->LocalPosition().x);
    }
}

void FeverGateParent::OnEnable() {
    for (const GateIcons& icons : _gateIcons)
        for (const Ref<Image>& icon : icons.gateIcons) icon->fill = 0;
    DisableFeverGateColliders();
    for (const Ref<FeverGate>& gate : _feverGates) gate->ClosedGate();
    for (const GateTeseract& stars : _gateTeseracts) {
        for (const Ref<SceneObject>& star : stars.GateTeseracts)
            star->SetActive(false).SetLocalPosition({StarStartX, star->LocalPosition().y, star->LocalPosition().z});
    }
    // A new player is given the first gate.
    _collectedCubeCount = DataManager::Instance().Level == 1 ? StarsPerGate * _cubeCountForOne : 0;
    // The first level's preset count, 279 at 93 cubes a star, shows as three stars only at this
    // check or at an earlier cube.
    Schedule(1, &FeverGateParent::CheckPassedCubes);
}

void FeverGateParent::DisableFeverGateColliders() {
    for (const Ref<BoxCollider>& collider : _feverGateColliders) collider->SetEnabled(false);
}

void FeverGateParent::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::CrystalPiece) return;
    ++_collectedCubeCount;
    CheckTeseracts();
}

void FeverGateParent::CheckPassedCubes() {
    for (const Ref<TeseractRocketCube>& cube : LevelManager::Instance().PassedVisibleTeseracts(Position())) {
        ++_collectedCubeCount;
        cube->SendToPool();
    }
    CheckTeseracts();
}

void FeverGateParent::CheckTeseracts() {
    // At 93 cubes a star, a count of 200 leaves 14, so the tank stands at 14/93; an exact multiple
    // shows it empty.
    const float toNextStar = float(_collectedCubeCount % _cubeCountForOne) / float(_cubeCountForOne);
    _wholeTeseractMesh->SetFloat(FillHeight::Name, Lerp(FillHeight::EmptyTank, FillHeight::FullTank, toNextStar));

    // The cap keeps surplus cubes from pointing past the last gate.
    const int earned = std::min(_collectedCubeCount / _cubeCountForOne, StarsPerGate * _feverGates.Count());
    // Goes through all the earned stars again on each call, so a jump in the count misses none.
    // Star index 4 is gate 1, star 1.
    for (int i = 0; i < earned; ++i) AwardStar(i / StarsPerGate, i % StarsPerGate);
}

void FeverGateParent::AwardStar(int gate, int star) {
    SceneObject& piece = *_gateTeseracts[gate].GateTeseracts[star];
    // The active flag marks a star as already awarded; without this check its icons would fill
    // again with every cube.
    if (piece.IsActiveSelf()) return;
    piece.SetPosition(_wholeTeseractMesh->Object().Parent()->Position()).SetActive(true);
    tween::MoveLocalX(piece, _gateTeseractsEndPos[gate].PosX[star], StarSeconds);
    for (const Ref<Image>& icon : _gateIcons[gate].gateIcons) icon->fill += FillPerStar;
    if (star < StarsPerGate - 1) return;
    _feverGates[gate]->OpenedGate();
    _feverGateColliders[gate]->SetEnabled(true);
}
