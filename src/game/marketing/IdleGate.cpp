/*
 * Keeps a gate's number, its look and whether it was passed. Bullets raise the number until Pass
 * marks the gate and sinks its front; StandUp undoes both, going back to the number recorded in
 * the first frame.
 */
#include "game/marketing/IdleGate.h"

#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

bool IdleGate::Pass() {
    if (_passed) return false;
    _passed = true;
    if (front) {
        tween::Kill(*front);
        tween::PunchScale(*front, Vec3(0.12f), SinkSeconds);
        tween::MoveLocalY(*front, -sinkDepth, SinkSeconds).Eased(Ease::InBack);
    }
    return true;
}

void IdleGate::StandUp() {
    _passed = false;
    count = _startCount;
    ShowCount();
    if (!front) return;
    tween::Kill(*front);
    front->SetLocalPosition({}).SetLocalScale(1);
}

void IdleGate::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Bullet || _passed) return;
    if (const Ref<Bullet> shot = other.Get<Bullet>()) shot->OnHit();
    TakeShot();
}

void IdleGate::TakeShot() {
    constexpr float PulseSeconds = 0.1f;
    SoundManager::Play(&SoundManager::GateBulletHit);
    if (value) {
        count += 1;
        ShowCount();
        tween::Kill(value->Object());
        value->Object().SetLocalScale(1);
        tween::PunchScale(value->Object(), Vec3(0.25f), 0.2f);
    }
    if (front) {
        // Completing the last punch, instead of killing it, puts the front back at full size, so
        // quick shots don't add up to a distorted scale.
        tween::Complete(*front);
        tween::PunchScale(*front, Vec3(0.06f), PulseSeconds * 2);
    }
}

void IdleGate::ShowCount() {
    // The sign is written for positive numbers and zero too: 3 shows as +3, 0 as +0.
    if (value) value->text = fmt::format("{:+}", count);
}
