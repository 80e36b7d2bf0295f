/*
 * Gathers charge from trigger contacts, then carries the block away. Bullets and TNT raise the
 * percentage; reaching 100 or touching the player starts the jump, and when that completes OnFrame
 * drives the block forward until a gate stops it and it goes back to its pool. OnEnable restores
 * place, scale, layer, collider and flags, so a reused block starts empty.
 */
#include "game/runner/fever/Teseract.h"

#include "engine/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

namespace {

constexpr float BlastPercent = 50, PulseSeconds = 0.1f;
constexpr float BeltX = -2.795f, JumpAhead = 7.5f, JumpHeight = 2, JumpSeconds = 0.5f;
constexpr float ArrivalSeconds = 0.25f;

}  // namespace

void Teseract::OnCreate() {
    // Read once, at creation. Charge pulses from this scale and not from the current one, so quick
    // hits cannot add up to a bigger block.
    _startPos = Position();
    _startScale = Object().LocalScale();
}

void Teseract::OnEnable() {
    _canvasObject->SetActive(true);
    _percentValue = 0;
    ShowCharge();
    Object().SetPosition(_startPos).SetLocalScale(_startScale).SetLayer(Layers::Charge);
    _boxCollider->SetEnabled(true);
    _hasSend = _autoMoveForward = false;
}

void Teseract::OnDisable() {
    // A jump or arrival wait still running must not complete on a block that has been put away.
    tween::Kill(Object());
}

void Teseract::OnFrame() {
    if (_autoMoveForward) Object().Move(axis::Forward * (_moveSpeed * Time::Delta()));
}

void Teseract::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        if (const Ref<Bullet> bullet = other.Get<Bullet>()) bullet->OnHit();
        Charge(_teseractGrowAmount);
        SoundManager::Play(&SoundManager::TeseractBulletHit);
    } else if (other.Layer() == Layers::Player) {
        SendTeseractProcess();
    } else if (other.Layer() == Layers::Gate) {
        Arrive();
    } else if (other.Layer() == Layers::TNT && !_hasSend) {
        Charge(BlastPercent);
    }
}

void Teseract::Charge(float percent) {
    _scaleTween.Kill();
    _scaleTween = TweenExtension::Pulse(Object(), _startScale, 1.1f, PulseSeconds);
    // The cap makes the tests for exactly 100 work: a blast of 50 on a block at 60 gives 100, not
    // 110.
    _percentValue = std::min(_percentValue + percent, 100.0f);
    ShowCharge();
    if (_percentValue == 100) SendTeseractProcess();
}

void Teseract::ShowCharge() {
    const Vec3 scale = _teseractGrowObject->LocalScale();
    _teseractGrowObject->SetLocalScale(_percentValue == 100 ? Vec3(1) : Vec3(scale.x, _percentValue / 100, scale.z));
    _percentValueText->text = FormatNumber(_percentValue, "0") + "%";
}

void Teseract::SendTeseractProcess() {
    _hasSend = true;
    _canvasObject->SetActive(false);
    Object().SetLayer(Layers::SentCharge);
    tween::Jump(Object(), {BeltX, Position().y, Position().z + JumpAhead}, JumpHeight, 1, JumpSeconds)
        .OnComplete(this, &Teseract::StartRiding);
    SoundManager::Play(&SoundManager::TeseractFullorSent);
}

void Teseract::StartRiding() {
    _autoMoveForward = true;
    _moveSpeed = GameManager::Instance()._characterController->DefaultSpeed() + 1;
}

void Teseract::Arrive() {
    _autoMoveForward = false;
    // Without its collider the block can be neither charged nor sent again during the wait.
    _boxCollider->SetEnabled(false);
    tween::Wait(Object(), ArrivalSeconds).OnComplete(this, [this] { _poolableObject->Destroy(); });
}
