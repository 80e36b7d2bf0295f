/*
 * Sends the ball in one leap to a spot fixed when it is enabled, and counts bullets down until
 * `Burst` asks the row for another hand. It needs a row with at least one hand at that moment.
 */
#include "game/runner/gates/HandBall.h"

#include "engine/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/Layers.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

void HandBall::OnEnable() {
    const Vec3 hand = GameManager::Instance().Player->GetFirstWeapon()->Position();
    Object().SetParent({}).LookAt(hand);
    tween::Jump(Object(), hand + _offset, float(_jumpPower), 1, _duration);
    _startScale = _countText->Object().LocalScale();
    _countText->text = std::to_string(_count);
}

void HandBall::OnTriggerEnter(Collider& other) {
    // Ignores bullets that arrive after the last hit, so the hand is given once.
    if (other.Layer() != Layers::Bullet || _count <= 0) return;
    other.Object().Destroy();
    _countText->text = std::to_string(--_count);

    TweenExtension::Pulse(_countText->Object(), _startScale, 1.5f, _scaleDuration);
    if (_count == 0) Burst();
}

void HandBall::Burst() {
    // Detached first, or it would be destroyed along with the ball.
    if (_explosion) _explosion->SetParent({}).SetActive(true);
    SetActive(_explosion2, true);
    Object().Destroy();
    GameManager::Instance().Player->HitGate(GateEnumType::AddWeapon, 0, false);
}
