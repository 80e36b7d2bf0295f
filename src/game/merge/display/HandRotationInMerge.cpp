/*
 * Turns the model while a drag that began on it is held, and otherwise eases it towards the pose
 * recorded on the first frame. `CanRotate` decides each frame whether a drag may act, and
 * `OnFrame` then either turns or calls `Recover`. A click on the merge grid takes precedence over
 * turning.
 */
#include "game/merge/display/HandRotationInMerge.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/motion/InputManager.h"
#include "game/merge/board/Selector.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

void HandRotationInMerge::OnEnable() {
    EventManager::OnPetFocus.Join(this, &HandRotationInMerge::PausePlay);
}

void HandRotationInMerge::OnDisable() {
    EventManager::OnPetFocus.Leave(this);
}

void HandRotationInMerge::OnFirstFrame() {
    _initialRotate = Object().LocalRotation();
    _initialPosition = Object().LocalPosition();
    if (!isPetRotator || !PetSwitchPanel::instance || !PetSwitchPanel::instance->_petsDefaultPoint) return;
    const Vec3 rest = PetSwitchPanel::instance->_petsDefaultPoint->Position();
    // The point is in world space, but `Recover` works on the local position, so it is converted
    // when there is a parent.
    _initialPosition = Object().Parent() ? Object().Parent()->ToLocal(rest) : rest;
}

Ref<Camera> HandRotationInMerge::MergeCamera() const {
    return CameraManager::Instance().GetMergeCamera();
}

bool HandRotationInMerge::HasClickedGrid() const {
    return selector && selector->HasClickedGrid();
}

void HandRotationInMerge::CanRotate() {
    constexpr float Reach = 200;
    if (HasClickedGrid()) {
        // Clearing `_rotating` as well ends a turn already under way.
        canRotate = _rotating = false;
        return;
    }
    // A turn in progress goes on without a new ray, so the pointer may slide off the model during
    // the drag.
    canRotate =
        _rotating || Physics::Raycast(MergeCamera()->ScreenPointToRay(Input::PointerPosition()), Reach, _handLayer);
}

void HandRotationInMerge::OnFrame() {
    if (isPetRotator && !isScenePet) return;
    // Comes before the pause check, so `canRotate` stays current even while paused.
    CanRotate();
    if (paused) return;
    _rotating = canRotate && Input::PointerHeld();
    if (!_rotating) return Recover();

    const InputManager& input = InputManager::Instance();
    const Vec3 about{input.TouchY, -input.TouchX, 0};
    // A pointer held still gives a zero axis, which has no direction to turn about; the model then
    // keeps its pose, since `Recover` runs only after release.
    if (about != Vec3(0)) Object().TurnAround(Center(), about, _rotationSpeed * Time::Delta());
}

Vec3 HandRotationInMerge::Center() const {
    if (_useTranform) return _rotateCenter->Position();
    // Without renderers the mean below would divide by zero, so the object's own position serves.
    if (_renderers.empty()) return Position();
    Vec3 sum{};
    for (const Ref<Renderer>& renderer : _renderers) sum += renderer->WorldBounds().Center();
    return sum / float(_renderers.Count());
}

void HandRotationInMerge::Recover() {
    SceneObject& model = Object();
    // Turning about a centre away from the object's origin moves it as well, so position and
    // rotation both have to return.
    model.SetLocalPosition(Lerp(model.LocalPosition(), _initialPosition, _positionRecoverySpeed * Time::Delta()));
    model.SetLocalRotation(Slerp(model.LocalRotation(), _initialRotate, _rotationRecoverySpeed * Time::Delta()));
}
