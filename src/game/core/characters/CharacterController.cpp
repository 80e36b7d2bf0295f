/*
 * Moves the runner each frame while movement is allowed, then tilts it if asked. The forward step
 * comes before the sideways slide and the clamps, so the limits apply to the final position.
 */
#include "game/core/characters/CharacterController.h"

#include "game/core/flow/GameManager.h"
#include "game/core/motion/InputManager.h"

using namespace engine;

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
    if (AutoMoveForward) MoveForward(position);

    // Eases towards the drag: a 0.02 second frame with an inertia of 0.1 covers a fifth of the
    // difference.
    _currentMovement = Lerp(_currentMovement, InputManager::Instance().TouchX, seconds / MovementInertia);
    // Zero time over zero inertia gives NaN, which would otherwise carry over into every later
    // frame.
    if (std::isnan(_currentMovement)) _currentMovement = 0;
    position.x += _currentMovement * LeftRightSpeed * Clamp01(seconds);

    if (MoveUpAndDown) position.y = Clamp(position.y, _startPosY - _maxBoundsY, _startPosY + _maxBoundsY);
    // With bounds of 2, x may stray 2 from the start on the road and 4 in the city.
    const float reach = inCity ? 2 * _maxBoundsX : _maxBoundsX;
    position.x = Clamp(position.x, _startPosX - reach, _startPosX + reach);
    Object().SetPosition(position);
}
