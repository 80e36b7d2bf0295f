#include "game/marketing/CharacterControllerIdle.h"

#include "game/core/motion/InputManager.h"
#include "game/marketing/IdleGameManager.h"

using namespace engine;

namespace KorvelEngine::Scripts::Characters {

void CharacterControllerIdle::OnFrame() {
    const Ref<IdleGameManager> prototype = IdleGameManager::Instance;
    if (!prototype || !prototype->IsInGamePlayMode || !_shouldMove || !_canMove) return;
    Move();
    if (RotateByMovement) Tilt();
}

void CharacterControllerIdle::Move() {
    const float seconds = Time::Delta();
    Vec3 position = Position();
    if (AutoMoveForward) MoveForward(position);
    _currentMovement += (InputManager::Instance().TouchX - _currentMovement) * Clamp01(seconds / MovementInertia);
    const float sideways = position.x + _currentMovement * LeftRightSpeed * Clamp01(seconds) - _startPosX;
    position.x = _startPosX + Clamp(sideways, -_maxBoundsX, _maxBoundsX);
    if (MoveUpAndDown) position.y = Clamp(position.y, _startPosY - _maxBoundsY, _startPosY + _maxBoundsY);
    Object().SetPosition(position);
}

}  // namespace KorvelEngine::Scripts::Characters
