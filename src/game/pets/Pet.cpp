/*
 * Makes a pet shoot alongside the hands and shows its evolution. StartFire runs a loop that plays
 * the attack, and the attack leads to FireEvent and Fire, either through the clip or directly when
 * there is no Animator. The bullet's template and level come from the row's first hand, while
 * damage, range and rhythm come from the pet's bought evolution and the bonuses that PetManager
 * totals. Bullets are drawn from a pool, so each shot sets its state anew before launching.
 */
#include "game/pets/Pet.h"

#include "engine/animation/Animator.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/pets/PetManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

/// However many items and evolutions add up, a pet fires at most four times as often as its curve says.
constexpr float MostFireRateBonus = 300;
/// The Volter and Aegisor bullets time their flights by the delay, in milliseconds, where the others ignore it.
constexpr float TimedFlightDelayPerSecond = 133;

Ref<Player> Row() {
    return GameManager::Instance().Player;
}

/// The first hand of the row, or none while the row is empty.
Ref<Hand> FirstHand() {
    const Ref<Player> row = Row();
    return row && row->WeaponCount() > 0 ? row->GetFirstWeapon() : nullptr;
}

float Bonus(PetStatType stat) {
    return PetManager::Instance().GetTotalBuffValuePerformant(stat);
}

/// Of the curve that all pets share, at the evolution this pet has bought.
float AtBoughtEvolution(const List<float>& curve, int pet) {
    // The bought evolution sets the strength, while ResetPet reads a separate list for the look. A
    // pet without an entry counts as evolution 0, and an evolution beyond the curve gives 0.
    const List<int>& bought = DataManager::Instance().PetsMaxUpgradeIndexes;
    const int evolution = bought.HasIndex(pet) ? bought[pet] : 0;
    return curve.HasIndex(evolution) ? curve[evolution] : 0;
}

}  // namespace

Pet::Pet() : DefaultSplitData{2, {85, 95}} {}

float Pet::AdditiveDamage() const {
    return 1 + Bonus(PetStatType::Damage) / 100;
}

float Pet::AdditiveRange() const {
    return 1 + Bonus(PetStatType::Range) / 100;
}

float Pet::AdditiveFireRate() const {
    const float bonus = Bonus(PetStatType::FireRate);
    // A negative bonus is ignored rather than slowing the pet. A bonus of 50 gives 1.5, and 300 or
    // more gives 4.
    return bonus < 0 ? 1 : 1 + std::min(bonus, MostFireRateBonus) / 100;
}

float Pet::Damage() const {
    return AtBoughtEvolution(PetManager::Instance().PetDamageList, _petIndex) * AdditiveDamage();
}

float Pet::Range() const {
    return AtBoughtEvolution(PetManager::Instance().PetRangeList, _petIndex) * AdditiveRange();
}

float Pet::FireRate() const {
    // The curve holds seconds between shots, so a bonus divides: 1.2 seconds at a factor of 4
    // becomes 0.3.
    return AtBoughtEvolution(PetManager::Instance().PetFireRateList, _petIndex) / AdditiveFireRate();
}

void Pet::StartFire() {
    // The flag lets Move play only on the first call, as the loop comes back through here after
    // every shot.
    if (!std::exchange(_startedFiring, true)) Move();
    // Also from the loop itself, which then ends with this call.
    _fireLoop.Stop();
    _fireLoop = Run(FireLoop());
}

void Pet::StopFire() {
    std::exchange(_fireLoop, {}).Stop();
    // Cleared so that the next StartFire plays Move again.
    _startedFiring = false;
    Idle();
}

Sequence Pet::FireLoop() {
    Attack();
    // The wait is worked out anew for each shot, so a changed bonus takes effect from the next
    // one.
    co_await Seconds(FireRate());
    StartFire();
}

void Pet::FireEvent() {
    const Ref<Hand> first = FirstHand();
    const bool timedFlight =
        first && (first->SuperHeroType == SuperHeroType::Volter || first->SuperHeroType == SuperHeroType::Aegisor);
    // For a timed flight, half a second between shots is passed as 66.5; otherwise it is passed as
    // 0.5.
    Fire(timedFlight ? FireRate() * TimedFlightDelayPerSecond : FireRate(), false);
}

void Pet::Fire(float delay, bool rightHand) {
    if (IsAnyFeverModeOn() || !Row()) return;
    Player& row = *Row();
    const ShootSide side = rightHand ? ShootSide::Right : ShootSide::Left;
    // Both kinds of shot share these two steps. The split data and the delay are set between them,
    // so that they are in place before PreFire.
    const auto load = [&](Bullet& bullet) {
        bullet.SetCanReturn(true);
        bullet.SetFirePoint(_firePoint);
        bullet.SetSide(side);
    };
    const auto launch = [&](Bullet& bullet) {
        bullet.SetBulletLevel(BulletLevel);
        bullet.ResetBullet(Damage());
        bullet.InitalizeBullet(std::abs(Range()));
        bullet.PreFire();
    };

    if (BuffManager::Instance().BulletsCanSplit) {
        for (int i = 0; i < DefaultSplitData.splitCount; ++i) {
            const Ref<Bullet> bullet = GenerateBullet();
            // Without a hand, a template or a fire point there is no bullet, and the shot ends
            // without OnSendBullet.
            if (!bullet) return;
            GetLevel();
            const auto angle = float(DefaultSplitData.splitRadius[i]);
            // The two default angles, 85 and 95, put the end points 5 degrees to either side of
            // 90, at the pet's range.
            const Vec3 offset = SplitData::GetPointOnCircle(Range(), angle);
            OnBulletCreated(*bullet, delay, false);
            load(*bullet);
            bullet->SetSplitData(i, offset, angle, offset + Position());
            bullet->PassDelayAndRange(delay, Range());
            launch(*bullet);
            row.reachedBoss ? bullet->FireBoss(row.bossHitPos) : bullet->Fire(offset);
        }
        return OnSendBullet();
    }

    const Ref<Bullet> bullet = GenerateBullet();
    if (!bullet) return;
    GetLevel();
    OnBulletCreated(*bullet, delay, false);
    bullet->SetFollowTarget(followTarget);
    load(*bullet);
    bullet->PassDelayAndRange(delay, Range());
    // Overwrites split data that a pooled bullet may hold from an earlier shot; -1 lies outside
    // the indexes 0 and up that split bullets get.
    bullet->SetSplitData(-1, {}, 0, {});
    launch(*bullet);
    // The boss's recorded hit position comes first, then the sphere if the row can already hit the
    // boss, and otherwise a plain shot. Split bullets do not use the sphere.
    if (row.reachedBoss) {
        bullet->FireBoss(row.bossHitPos);
    } else if (row.CanHitBoss() && DebugSphere::instance) {
        bullet->FireBoss(DebugSphere::instance->Position());
    } else {
        bullet->Fire();
    }
    OnSendBullet();
}

void Pet::Play(std::string_view trigger) {
    if (!Animator) return;
    // A trigger left over from an earlier call could otherwise start its clip after the one asked
    // for now.
    for (const std::string_view other : {"Attack", "Idle", "Move"}) Animator->ResetTrigger(other);
    Animator->SetTrigger(trigger);
}

void Pet::Move() {
    Play("Move");
}

void Pet::Idle() {
    Play("Idle");
}

void Pet::Attack() {
    Play("Attack");
    // The attack clip calls the shot at its strike; a model that has no clips strikes at once.
    if (!Animator) FireEvent();
}

void Pet::SetAnimatorSpeed(float speed) {
    // Kept even when there is no Animator to receive it.
    AnimatorSpeed = speed;
    if (Animator) Animator->SetFloat("animSpeed", speed);
}

void Pet::GetLevel() {
    const Ref<Hand> first = FirstHand();
    BulletLevel = first ? first->BulletLevel : 0;
}

Ref<Bullet> Pet::GetBulletPrefab() const {
    const Ref<Hand> first = FirstHand();
    return first ? first->GetBulletPrefab() : nullptr;
}

Ref<Bullet> Pet::GenerateBullet() {
    const Ref<Bullet> prefab = GetBulletPrefab();
    if (!prefab || !_firePoint) return {};
    return LevelManager::Instance().GetOrAddPool(prefab->Object()).Get(_firePoint->Position()).Get<Bullet>();
}

void Pet::ResetPet() {
    for (const Ref<SceneObject>& look : _upgrades) SetActive(look, false);
    const List<int>& shownEvolutions = DataManager::Instance().PetsUpgradeIndexes;
    const int shown = shownEvolutions.HasIndex(_petIndex) ? shownEvolutions[_petIndex] : 0;
    // With evolution 2 shown, a stacked pet turns on 0, 1 and 2, while any other starts at 2 and
    // turns on just that one.
    for (int evolution = isUpgradeStacked ? 0 : shown; evolution <= shown; ++evolution)
        if (_upgrades.HasIndex(evolution)) SetActive(_upgrades[evolution], true);
    if (!_inGamePet) {
        // A Duskar stands a unit up, unless a holder carries it.
        const Ref<SceneObject> parent = Object().Parent();
        if (Object().Name().find("Duskar") != std::string::npos &&
            !(parent && parent->Name().find("Holder") != std::string::npos)) {
            const Vec3 at = Object().LocalPosition();
            Object().SetLocalPosition({at.x, 1, at.z});
        }
        return;
    }
    Move();
}

// Looks the component up once and keeps it; a pet without one is left as it is.
void Pet::SendToPool() {
    if (!_poolableObject) _poolableObject = Get<PoolableObject>();
    if (_poolableObject) _poolableObject->Destroy();
}
