/*
 * Runs a truck that loses one health to each bullet and is wrecked when none is left, or at once
 * by a fever bullet or a blast. OnTriggerEnter picks one handler by layer, and each handler
 * decides what becomes of the passengers and how much money falls. SetWrecked switches between the
 * driving truck and its wreck, and OnEnable undoes the wreck, refills the health and reseats the
 * thieves.
 */
#include "game/runner/obstacles/Truck.h"

#include "engine/Physics.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverHit.h"
#include "game/runner/finish/Money.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

constexpr float WreckSeconds = 3;

void Eject(Human& thief) {
    thief.SetRagdoll(true);
    // A velocity change ignores mass, so each thief gains the same speed, 12 up and 32 towards -z,
    // whatever the body weighs.
    thief.HipsRidigbody->AddForce({0, 12, -32}, ForceMode::VelocityChange);
}

}  // namespace

void Truck::OnEnable() {
    canRebound = true;
    SetWrecked(false);
    // `Health` is counted down during play, so the starting value is kept apart in `_health` by
    // OnCreate.
    SetHealth(_health);
    // Those who were cut or shrank away have gone to a pool since. Their enable steps put them back in their seats.
    for (const Ref<Human>& thief : insideHumans) {
        thief->PoolableObject().Reclaim();
        thief->Object().SetParent(Object(), Keep::Local).SetActive(true);
    }
    if (randomMovement) Run(RandomMovement());
}

void Truck::OnDisable() {
    CancelScheduled();
    tween::Kill(Object());
}

void Truck::SetWrecked(bool wrecked) {
    _hasDie = wrecked;
    _autoMover->SetEnabled(!wrecked);
    _collider->SetEnabled(!wrecked);
    _truckView->SetActive(!wrecked);
    BlastParticle->SetActive(wrecked);
}

void Truck::SetHealth(float health) {
    Health = health;
    // Rounding up keeps the label from reading 0 while health is left: 0.4 shows as 1.
    if (_healthText) _healthText->text = std::to_string(CeilToInt(health));
}

Sequence Truck::RandomMovement() {
    constexpr float Reach = 1.4f, TurnDegrees = 5;
    while (true) {
        co_await Seconds(Random::Range(5.0f, 8.0f));
        // The truck may have been wrecked during the wait, and a wreck must not start to swerve.
        if (_hasDie) break;
        const float x = Random::Range(-Reach, Reach), half = movementSecond / 2;
        // The truck turns 5 degrees towards the side it moves to, then straightens in the second
        // half. With `movementSecond` at 0.5, each turn takes 0.25 seconds.
        tween::RotateLocal(Object(), {0, x < Object().LocalPosition().x ? -TurnDegrees : TurnDegrees, 0}, half);
        tween::MoveLocalX(Object(), x, movementSecond);
        co_await Seconds(half);
        tween::RotateLocal(Object(), {}, half);
    }
}

void Truck::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        if (IsFeverHit(other.Object())) return OnFeverBullet(other);
        if (const auto bullet = other.Get<Bullet>()) OnBullet(*bullet);
    } else if (other.Layer() == Layers::TNT) {
        OnBlast();
    } else if (other.Layer() == Layers::Player) {
        OnRow();
    }
}

void Truck::OnBullet(Bullet& bullet) {
    // Health is read before this bullet is counted, so 1 or less means that this is the last one.
    // The passengers take the element before they are thrown out below.
    if (ElementModeManager::Instance().IsInElementMode() && Health <= 1) {
        for (const Ref<Human>& thief : insideHumans) {
            thief->OnHitElementMode(true);
            thief->SendPool(Human::CorpseMilliseconds);
        }
    }
    bullet.OnHit();
    LevelManager::Instance().GetOrAddPool(_hitParticle->Object()).Get(bullet.Position());
    GenerateMoney();
    SetHealth(Health - 1);
    // Health can fall below zero, so `_hasDie` keeps the wreck and its timer from being started
    // twice.
    if (Health <= 0 && !_hasDie) {
        Die();
        SetRagdollInsideHumans(bullet);
        Schedule(WreckSeconds, &Truck::SendPoolAsync);
    }
    SoundManager::Play(&SoundManager::ThiefBulletHit);
}

void Truck::OnFeverBullet(const Collider& bullet) {
    const Vec3 contact = bullet.NearestPointOfBounds(Position());
    for (const Ref<Human>& thief : insideHumans) {
        thief->OnHitFeverMode(contact);
        thief->SendPool(Human::CorpseMilliseconds);
    }
    SpillMoney();
    Die();
}

void Truck::OnBlast() {
    Die();
    SpillMoney();
    for (const Ref<Human>& thief : insideHumans) {
        Eject(*thief);
        thief->SetGun(false);
    }
    Schedule(WreckSeconds, &Truck::SendPoolAsync);
}

void Truck::OnRow() {
    // The flag is cleared as it is read, so the row is bounced back and loses a stat once until
    // the next enable.
    if (!std::exchange(canRebound, false)) return;
    Player& row = *GameManager::Instance().Player;
    row.Rebound(false);
    row.DebuffPlayer();
}

void Truck::Die() {
    SetWrecked(true);
}

void Truck::SetRagdollInsideHumans(Bullet& other) {
    for (const Ref<Human>& thief : insideHumans) {
        // In ice mode the thieves are not thrown out, but they still lose their guns.
        if (!ElementModeManager::Instance().IceMode()) Eject(*thief);
        thief->SetGun(false);
        if (other.HasTag(Tags::RakkenBullet)) thief->Cut(other);
    }
}

void Truck::SpillMoney() {
    // One coin falls for each bullet the truck could still have taken: health 3 gives 3 coins, and
    // 2.5 gives 3 as well. Die leaves `Health` alone, so this works before or after it.
    for (int i = 0; float(i) < Health; ++i) GenerateMoney();
}

void Truck::GenerateMoney() {
    const GameManager& game = GameManager::Instance();
    SceneObject& coin = LevelManager::Instance().GetOrAddPool(game.Money).Get(Position() + axis::Down);
    coin.Get<Money>()->SetValue(game.HumanMoneyAmount * DataManager::Instance().WeaponIndex);
    // Draws beyond 1 on either side are pulled back to it, 1.6 to 1 for example, so many coins
    // land right at the edges.
    const float aside = Clamp(Random::Range(-2.0f, 2.0f), -1, 1);
    tween::Jump(coin, {aside, 1.08f, -5}, 2, 1, 0.6f).Relative();
}
