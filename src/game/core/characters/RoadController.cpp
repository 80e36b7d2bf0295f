/*
 * Supplies the road movement that a controller builds on: side limits, the forward step, tilting
 * and the fall into a gap. Touching a gap disables the controller, lets physics take the body and
 * starts a timed sequence that ends the run. `ResetPosition` puts the runner and its model back at
 * the start.
 */
#include "game/core/characters/RoadController.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/characters/HumanoidController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/motion/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverModeManager.h"

using namespace engine;

namespace KorvelEngine::Scripts::Characters {
namespace {

constexpr float GapTipSeconds = 0.2f;
constexpr float GapFallSeconds = 1.1f;
constexpr Vec3 HumanoidFeet{0, -0.722f, 0};

}  // namespace

void RoadController::OnCreate() {
    _humanoidController = Get<HumanoidController>();
    _boxCollider = Get<BoxCollider>();
    SetBounds();
    _startPosX = Object().LocalPosition().x;
    _startPosY = Object().LocalPosition().y;
    _defaultSpeed = ForwardSpeed;
}

void RoadController::OnEnable() {
    if (_humanoidController) _humanoidController->Run();
    _falling = false;
    _currentMovement = 0;
}

void RoadController::OnFirstFrame() {
    Schedule(MovementDelay, &RoadController::DelayMove);
}

void RoadController::SetBounds() {
    const Vec3 size = _boxCollider->WorldBounds().Size();
    // Half the room left beside the box: a road 6 wide and a box 1 wide allow 2.5 each way.
    _maxBoundsX = (RoadWidth - size.x) / 2;
    _maxBoundsY = (RoadHeight - size.y) / 2;
}

void RoadController::ResetPosition() {
    Object().SetPosition({_startPosX, _startPosY, 0}).SetRotation({});
    if (!_humanoidController) return;
    _humanoidController->StopDying();
    // The animator's parent is put back under the runner at foot height, undoing any move or turn
    // it was given.
    SceneObject& model = *_humanoidController->CharacterAnimator->Object().Parent();
    model.SetParent(Object()).SetLocalRotation({}).SetLocalPosition(HumanoidFeet);
}

void RoadController::MoveForward(Vec3& position) const {
    const FeverModeManager& fever = FeverModeManager::Instance();
    // Fever speed replaces the normal speed rather than adding to it.
    position += Object().Forward() * Time::Delta() * (fever.IsInFeverMode() ? fever.FeverMoveSpeed() : ForwardSpeed);
}

void RoadController::Tilt() {
    const InputManager& input = InputManager::Instance();
    const Quat tilt =
        Euler(input.TouchY * RotationAngleX, input.TouchX * RotationAngleY, input.TouchX * RotationAngleZ);
    SceneObject& tilted = RotationObject ? *RotationObject : Object();
    if (SlerpRotation) {
        // This eases towards the tilt as an absolute rotation, whereas the other branch turns
        // further from the current one.
        tilted.SetRotation(Slerp(tilted.Rotation(), tilt, Time::Delta() * RotationSmooth));
    } else {
        tilted.TurnLocal(tilt);
    }
}

void RoadController::OnTriggerEnter(Collider& other) {
    if (_humanoidController && other.Layer() == Layers::GameCube) _humanoidController->Push();
    // The flag keeps a second gap contact from starting another fall, and so a second game over.
    if (!_falling && other.Layer() == Layers::Gap) Fall();
}

void RoadController::Fall() {
    _falling = true;
    SetEnabled(false);
    // Gravity and forces move only a body that is not kinematic.
    Get<RigidBody>()->isKinematic = false;
    tween::Rotate(Object(), {90, 0, 0}, GapTipSeconds);
    if (_humanoidController) _humanoidController->Die();
    Run(Die());
}

Sequence RoadController::Die() {
    co_await Seconds(GapFallSeconds);
    Get<RigidBody>()->isKinematic = true;
    // Cleared before the game over, since `Run` is ignored while dying and the next `OnEnable`
    // calls it.
    if (_humanoidController) _humanoidController->StopDying();
    GameManager::Instance().SwitchState(GameStateName::GameOver);
    SoundManager::Play(&SoundManager::GameOverState);
}

}  // namespace KorvelEngine::Scripts::Characters
