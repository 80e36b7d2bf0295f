#include "game/marketing/MeleeEnemy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float BlastDamage = 0.05f;  ///< Of a health bar that starts at 1.
constexpr float BarSeconds = 0.2f;
constexpr float TurnSeconds = 0.5f;

}  // namespace

void MeleeEnemy::OnFirstFrame() {
    if (!_animator) _animator = Get<Animator>();
}

void MeleeEnemy::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    if (_autoMover) _autoMover->SetEnabled(false);
    if (_animator) _animator->SetTrigger("Attack");

    // Turns about the vertical only, so that it does not lean at a runner that hovers.
    Vec3 towards = other.Object().Position() - Position();
    towards.y = 0;
    if (Length(towards) > 0) tween::RotateTo(Object(), LookRotation(towards), TurnSeconds);

    CpiFeverModeManager& fever = CpiFeverModeManager::Instance();
    if (fever.GameEnded) return;
    fever.GameEnded = true;
    Schedule(_reboundDelay, &MeleeEnemy::ReboundPlayer);
}

void MeleeEnemy::DecreaseHealth() {
    if (!_health) return;
    SetActive(_health->Object().Parent(), true);
    const Ref<Slider> health = _health;
    tween::Value(*this, health->Value(), health->Value() - BlastDamage, BarSeconds,
                 [health](float value) { health->SetValue(value); });
}

void MeleeEnemy::ReboundPlayer() {
    CpiFeverModeManager::Instance().DisableFeverMode();
    Player& row = *GameManager::Instance().Player;
    row.StopFire();
    row.Rebound(true);
    if (_hitParticle) _hitParticle->SetPosition(row.Position()).SetActive(true);
}
