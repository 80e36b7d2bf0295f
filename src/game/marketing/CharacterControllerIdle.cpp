/*
 * Drives the row in the idle prototype. Each frame in play it moves forward, eases its steering
 * toward the drag, clamps its place to the road and tilts. Touching a gap disables the component,
 * hands the body to physics and starts a timed sequence that ends in the game over state. Enabling
 * it again clears the fall and the leftover steering.
 */
#include "game/marketing/CharacterControllerIdle.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/characters/HumanoidController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/motion/InputManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/IdleGameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverModeManager.h"

using namespace engine;

namespace KorvelEngine::Scripts::Characters {
namespace {

constexpr float IdleTipSeconds = 0.2f;
constexpr float IdleFallSeconds = 1.1f;
constexpr Vec3 IdleHumanoidFeet{0, -0.722f, 0};

}  // namespace

void CharacterControllerIdle::OnCreate() {
    _humanoidController = Get<HumanoidController>();
    _boxCollider = Get<BoxCollider>();
    SetBounds();
    _startPosX = Object().LocalPosition().x;
    // The start place is the centre of the clamping in Move, and the speed kept here is what
    // ResetSpeed restores.
    _startPosY = Object().LocalPosition().y;
    _defaultSpeed = ForwardSpeed;
}

void CharacterControllerIdle::OnEnable() {
    if (_humanoidController) _humanoidController->Run();
    _falling = false;
    _currentMovement = 0;
}

void CharacterControllerIdle::OnFirstFrame() {
    Schedule(MovementDelay, &CharacterControllerIdle::DelayMove);
}

// Halves the room left beside the collider: a road 4 wide and a collider 1 wide give 1.5 to each
// side. The collider must fit within the road, or the limits turn negative.
void CharacterControllerIdle::SetBounds() {
    const Vec3 size = _boxCollider->WorldBounds().Size();
    _maxBoundsX = (RoadWidth - size.x) / 2;
    _maxBoundsY = (RoadHeight - size.y) / 2;
}

// Neither the steering nor the enabled state changes here; OnEnable clears the steering and the
// falling flag.
void CharacterControllerIdle::ResetPosition() {
    Object().SetPosition({_startPosX, _startPosY, 0}).SetRotation({});
    if (!_humanoidController) return;
    _humanoidController->StopDying();
    SceneObject& model = *_humanoidController->CharacterAnimator->Object().Parent();
    model.SetParent(Object()).SetLocalRotation({}).SetLocalPosition(IdleHumanoidFeet);
}

// Two flags must agree: one is set once the start delay has passed, the other starts false and
// waits for SetMovement.
void CharacterControllerIdle::OnFrame() {
    const Ref<IdleGameManager> prototype = IdleGameManager::Instance;
    if (!prototype || !prototype->IsInGamePlayMode || !_shouldMove || !_canMove) return;
    Move();
    if (RotateByMovement) Tilt();
}

void CharacterControllerIdle::Move() {
    const float seconds = Time::Delta();
    Vec3 position = Position();
    if (AutoMoveForward) {
        const FeverModeManager& fever = FeverModeManager::Instance();
        position += Object().Forward() * seconds * (fever.IsInFeverMode() ? fever.FeverMoveSpeed() : ForwardSpeed);
    }
    // Closes a share of the gap to the drag: with an inertia of 1, a frame of 0.02 seconds closes
    // 2 percent. The clamp stops a long frame from overshooting.
    _currentMovement += (InputManager::Instance().TouchX - _currentMovement) * Clamp01(seconds / MovementInertia);
    // The offset is measured from the start x, so the limits hold around that place and not around
    // world zero.
    const float sideways = position.x + _currentMovement * LeftRightSpeed * Clamp01(seconds) - _startPosX;
    position.x = _startPosX + Clamp(sideways, -_maxBoundsX, _maxBoundsX);
    if (MoveUpAndDown) position.y = Clamp(position.y, _startPosY - _maxBoundsY, _startPosY + _maxBoundsY);
    Object().SetPosition(position);
}

void CharacterControllerIdle::Tilt() {
    const InputManager& input = InputManager::Instance();
    // At the default angles, a sideways touch of 0.5 gives a roll of 60 degrees and no yaw.
    const Quat tilt =
        Euler(input.TouchY * RotationAngleX, input.TouchX * RotationAngleY, input.TouchX * RotationAngleZ);
    SceneObject& tilted = RotationObject ? *RotationObject : Object();
    if (SlerpRotation) {
        tilted.SetRotation(Slerp(tilted.Rotation(), tilt, Time::Delta() * RotationSmooth));
    } else {
        tilted.TurnLocal(tilt);
    }
}

void CharacterControllerIdle::OnTriggerEnter(Collider& other) {
    if (_humanoidController && other.Layer() == Layers::GameCube) _humanoidController->Push();
    // The push above comes before this check, so cubes can still trigger it during a fall, while a
    // second gap cannot start another one.
    if (_falling || other.Layer() != Layers::Gap) return;
    _falling = true;
    SetEnabled(false);
    Get<RigidBody>()->isKinematic = false;
    tween::Rotate(Object(), {90, 0, 0}, IdleTipSeconds);
    if (_humanoidController) _humanoidController->Die();
    Run(Fall());
}

// The wait outlasts the 0.2 second tip by 0.9 seconds. The body is kinematic again before the
// state switches.
Sequence CharacterControllerIdle::Fall() {
    co_await Seconds(IdleFallSeconds);
    Get<RigidBody>()->isKinematic = true;
    if (_humanoidController) _humanoidController->StopDying();
    GameManager::Instance().SwitchState(GameStateName::GameOver);
    SoundManager::Play(&SoundManager::GameOverState);
}

}  // namespace KorvelEngine::Scripts::Characters
