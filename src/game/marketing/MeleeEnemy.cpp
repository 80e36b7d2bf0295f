#include "game/marketing/MeleeEnemy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float BlastDamage = 0.05f;  ///< Of a health bar that starts at 1.
constexpr float BarSeconds = 0.2f;
constexpr float TurnSeconds = 0.5f;
// How a brute is thrown by the hands' answer: back along the road and over, in a short arc.
constexpr float KnockBack = 3.5f;
constexpr float KnockHeight = 1.2f;
constexpr float KnockSeconds = 0.55f;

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
    Schedule(_reboundDelay, &MeleeEnemy::KnockDownRank);
}

void MeleeEnemy::DecreaseHealth() {
    if (!_health) return;
    SetActive(_health->Object().Parent(), true);
    const Ref<Slider> health = _health;
    tween::Value(*this, health->Value(), health->Value() - BlastDamage, BarSeconds,
                 [health](float value) { health->SetValue(value); });
}

void MeleeEnemy::KnockDownRank() {
    CpiFeverModeManager::Instance().DisableFeverMode();
    Player& row = *GameManager::Instance().Player;
    row.StopFire();
    // The hands answer the blow: every brute of the rank is thrown back onto its back, so the win that follows reads
    // as the row's.
    for (const Ref<MeleeEnemy>& brute : FindAll<MeleeEnemy>()) brute->KnockDown(row.Position());
    SoundManager::Play(&SoundManager::MonsterHit);
    Schedule(_winBeat, &MeleeEnemy::Win);
}

void MeleeEnemy::KnockDown(Vec3 from) {
    if (_autoMover) _autoMover->SetEnabled(false);
    if (_animator) _animator->SetEnabled(false);
    if (_health) SetActive(_health->Object().Parent(), false);
    if (_hitParticle) _hitParticle->SetActive(false).SetActive(true);

    Vec3 away = Position() - from;
    away.y = 0;
    away = Length(away) > 0 ? Normalized(away) : axis::Forward;
    tween::Kill(Object());
    tween::Jump(Object(), Position() + away * KnockBack, KnockHeight, 1, KnockSeconds);
    // About the axis across its fall, so that its head goes over away from the row.
    tween::RotateTo(Object(), AngleAxis(90, glm::cross(axis::Up, away)) * Object().Rotation(), KnockSeconds);
}

void MeleeEnemy::Win() {
    if (!GameManager::Instance().IsGameInProgress()) return;
    GameManager::Instance().SwitchState(GameStateName::Win);
    SoundManager::Play(&SoundManager::WinState);
}
