#include "game/marketing/MeleeEnemy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/core/characters/CharacterController.h"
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

void MeleeEnemy::OnFrame() {
    if (!_autoMover || !_autoMover->IsEnabled() || !GameManager::HasInstance()) return;
    const Ref<Player> row = GameManager::Instance().Player;
    if (!row || Position().z - row->Position().z > _reach) return;
    Halt(row->Object());
    if (std::abs(Position().x - row->Position().x) < _reachWidth) Strike();
}

void MeleeEnemy::Halt(const SceneObject& target) {
    if (_autoMover) _autoMover->SetEnabled(false);
    if (_animator) _animator->SetTrigger("Attack");

    // Turns about the vertical only, so that it does not lean at a runner that hovers.
    Vec3 towards = target.Position() - Position();
    towards.y = 0;
    if (Length(towards) > 0) tween::RotateTo(Object(), LookRotation(towards), TurnSeconds);
}

void MeleeEnemy::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Layers::Player) return;
    Halt(other.Object());
    Strike();
}

void MeleeEnemy::Strike() {
    CpiFeverModeManager& fever = CpiFeverModeManager::Instance();
    if (fever.GameEnded) return;
    fever.GameEnded = true;
    // The runner stands where the blow meets it until it is knocked back, rather than run on through the brutes.
    GameManager::Instance().Player->CharacterController()->SetMovement(false);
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
