#include "game/core/characters/CharacterController.h"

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

namespace {

constexpr float TipSeconds = 0.2f;
constexpr float FallSeconds = 1.1f;
constexpr Vec3 HumanoidFeet{0, -0.722f, 0};

}  // namespace

void CharacterController::OnCreate() {
    _humanoidController = Get<HumanoidController>();
    _boxCollider = Get<BoxCollider>();
    SetBounds();
    _startPosX = Object().LocalPosition().x;
    _startPosY = Object().LocalPosition().y;
    _defaultSpeed = ForwardSpeed;
}

void CharacterController::OnEnable() {
    if (_humanoidController) _humanoidController->Run();
    _falling = false;
    _currentMovement = 0;
}

void CharacterController::OnFirstFrame() {
    Schedule(MovementDelay, &CharacterController::DelayMove);
}

void CharacterController::SetBounds() {
    const Vec3 size = _boxCollider->WorldBounds().Size();
    _maxBoundsX = (RoadWidth - size.x) / 2;
    _maxBoundsY = (RoadHeight - size.y) / 2;
}

void CharacterController::ResetPosition() {
    Object().SetPosition({_startPosX, _startPosY, 0}).SetRotation({});
    if (!_humanoidController) return;
    _humanoidController->StopDying();
    SceneObject& model = *_humanoidController->CharacterAnimator->Object().Parent();
    model.SetParent(Object()).SetLocalRotation({}).SetLocalPosition(HumanoidFeet);
}

void CharacterController::OnFrame() {
    const GameManager& game = GameManager::Instance();
    AutoMoveForward = !game.IsIdleScene;
    const bool isFree = game.IsIdleScene || (game.IsGameInProgress() && _canMove);
    if (!isFree || !_shouldMove) return;
    Move(game.IsIdleScene);
    if (RotateByMovement) Tilt();
}

void CharacterController::Move(bool inCity) {
    const float seconds = Time::Delta();
    Vec3 position = Position();
    if (AutoMoveForward) {
        const FeverModeManager& fever = FeverModeManager::Instance();
        position += Object().Forward() * seconds * (fever.IsInFeverMode() ? fever.FeverMoveSpeed() : ForwardSpeed);
    }

    _currentMovement = Lerp(_currentMovement, InputManager::Instance().TouchX, seconds / MovementInertia);
    if (std::isnan(_currentMovement)) _currentMovement = 0;
    position.x += _currentMovement * LeftRightSpeed * Clamp01(seconds);

    if (MoveUpAndDown) position.y = Clamp(position.y, _startPosY - _maxBoundsY, _startPosY + _maxBoundsY);
    const float reach = inCity ? 2 * _maxBoundsX : _maxBoundsX;
    position.x = Clamp(position.x, _startPosX - reach, _startPosX + reach);
    Object().SetPosition(position);
}

void CharacterController::Tilt() {
    const InputManager& input = InputManager::Instance();
    const Quat tilt =
        Euler(input.TouchY * RotationAngleX, input.TouchX * RotationAngleY, input.TouchX * RotationAngleZ);
    SceneObject& tilted = RotationObject ? *RotationObject : Object();
    if (SlerpRotation) {
        tilted.SetRotation(Slerp(tilted.Rotation(), tilt, Time::Delta() * RotationSmooth));
    } else {
        tilted.TurnLocal(tilt);
    }
}

void CharacterController::OnTriggerEnter(Collider& other) {
    if (_humanoidController && other.Layer() == Layers::GameCube) _humanoidController->Push();
    if (!_falling && other.Layer() == Layers::Gap) Fall();
}

void CharacterController::Fall() {
    _falling = true;
    SetEnabled(false);
    Get<RigidBody>()->isKinematic = false;
    tween::Rotate(Object(), {90, 0, 0}, TipSeconds);
    if (_humanoidController) _humanoidController->Die();
    Run(Die());
}

Sequence CharacterController::Die() {
    co_await Seconds(FallSeconds);
    Get<RigidBody>()->isKinematic = true;
    if (_humanoidController) _humanoidController->StopDying();
    GameManager::Instance().SwitchState(GameStateName::GameOver);
    SoundManager::Play(&SoundManager::GameOverState);
}
