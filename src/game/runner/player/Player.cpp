/*
 * Works out the row's fire rate, range and damage from gate counters, slots, cards and science,
 * and builds the row those stats belong to. Outside a city battle the first hand's slots stand for
 * the whole row, while IdleFireRate, IdleRange and IdleHandDamage use the hand they are given. New
 * hands are parented and added to `_weapons`, and a row is laid out only after that, since place
 * and mirroring follow from the index. ResetGun goes through it in order: row, counters, then what
 * reads both.
 */
#include "game/runner/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/HandUpgrader.h"
#include "game/merge/cards/CardManager.h"
#include "game/pets/PetManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/HandRow.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/offers/DoubleHandManager.h"

using namespace engine;

namespace {

constexpr Vec3 StartPosition{0, 1.5f, 0};
constexpr int StartRangeCount = 18, StartDamageCount = 1;
constexpr float MinRange = 0.2f;
constexpr float HandScale = 1.5f;  ///< In the world, whatever the scale of the container.

bool InCity() {
    return GameManager::Instance().IsIdleScene;
}

float CardBonus(float (CardManager::*stat)() const) {
    return CardManager::Instance ? (*CardManager::Instance.*stat)() : 0;
}

/// What cards and the city's science make of a stat in a battle.
float CityFactor(float cardBonus, int scienceLevel) {
    // Science counts from level 0, which already gives a tenth: no cards and level 0 make 1.1, a
    // card bonus of 0.2 and level 4 make 1.7.
    return cardBonus + float(scienceLevel + 1) * Player::SciencePerLevel + 1;
}

/// In the container's units: the hands stand alternately left and right of the first, ever further out.
float HandX(int index) {
    const CpiManager& cpi = CpiManager::Instance();
    if (cpi.CpiModeActive && cpi.BulletsMoveForward) return index == 0 ? 0 : -1;
    const int spacing = cpi.IsTarroxScene() ? 12 : cpi.CpiModeActive ? 8 : 4;
    // With a spacing of 4, places 0 to 4 come out at 0, -4, 4, -8 and 8, because the integer
    // division puts two neighbours at each distance.
    return float(spacing * ((index + 1) / 2) * (index % 2 == 0 ? 1 : -1));
}

Vec3 WithSignsOf(Vec3 size, Vec3 signs) {
    return glm::abs(size) * Vec3(Sign(signs.x), Sign(signs.y), Sign(signs.z));
}

}  // namespace

float Player::FireRate() const {
    const float slots = _weapons.empty() ? 0 : _weapons[0]->FireRate();
    // This is an interval, so gains are subtracted and the floor is the fastest rate. A negative
    // count lengthens it, and nothing caps it from above.
    return std::max(_minFireRate, SlowestFireRate - slots - _fireRateMultiplier * float(_fireRateCount));
}

float Player::Range() const {
    // The city's science and cards make a battle's range, which the first hand stands for where one is asked.
    if (InCity()) return _weapons.empty() ? MinRange : IdleRange(*_weapons[0]);
    const float slots = _weapons.empty() ? 0 : _weapons[0]->SlotRangeSum();
    return std::min(_maxRange, std::max(MinRange, _rangeMultiplier * float(_rangeCount) + slots));
}

float Player::Damage() const {
    return InCity() ? IdleDamage() : CountedDamage();
}

float Player::CountedDamage() const {
    return _damageMultiplier * float(_damageCount);
}

float Player::DamageSum() const {
    const float slots = _weapons.empty() ? 0 : _weapons[0]->SlotDamageSum();
    return std::max(1.0f, slots + Damage());
}

float Player::StartingDamage(float slots) const {
    return std::max(1.0f, slots + _damageMultiplier * float(StartDamageCount));
}

float Player::StartingFireRate(float slots) const {
    // No counter term, because a run outside the marketing mode starts with a fire rate count of
    // 0.
    return std::max(_minFireRate, SlowestFireRate - slots);
}

float Player::StartingRange(float slots) const {
    return std::min(_maxRange, std::max(MinRange, _rangeMultiplier * float(StartRangeCount) + slots));
}

float Player::IdleFireRate(const Hand& hand) const {
    const float science = SciencePerLevel * float(DataManager::Instance().IdleFireRateLevel);
    // The hand's own slots count here, so two hands in one battle can fire at different intervals.
    // Three science levels take 0.3 seconds off, as far as the floor allows.
    return std::max(_minFireRate, SlowestFireRate - hand.FireRate() - _fireRateMultiplier * float(_fireRateCount) -
                                      science - CardBonus(&CardManager::CardsFireRate));
}

float Player::IdleRange(const Hand& hand) const {
    const float slots = hand.SlotRangeSum();
    const float counted = _rangeMultiplier * float(_rangeCount);
    const float factor = CityFactor(CardBonus(&CardManager::CardsRange), DataManager::Instance().IdleRangeLevel);
    // The factor raises only the counted part: slots 2, counted 10 and factor 1.1 give 2 + 11 =
    // 13. The comparison with the minimum is made before the factor is applied.
    return std::min(_maxRange, slots + counted > MinRange ? slots + counted * factor : MinRange);
}

float Player::IdleDamage() const {
    return CountedDamage() * CityFactor(CardBonus(&CardManager::CardsDamage), DataManager::Instance().IdleDamageLevel);
}

float Player::IdleHandDamage(const Hand& hand) const {
    const float factor = CityFactor(CardBonus(&CardManager::CardsDamage), DataManager::Instance().IdleDamageLevel);
    // With no slots, a counted damage below 1, no cards and science level 0 this is 3 * 1 * 1.1 =
    // 3.3, so 25 health lasts eight shots.
    return BattleDamageScale * std::max(1.0f, hand.SlotDamageSum() + CountedDamage()) * factor;
}

void Player::ResetGun() {
    _characterController->SetMovement(true);
    Object().SetRotation({}).SetPosition(StartPosition);

    // SetWeapons with Null only tops the row up, so the old hands must go first or they would stay
    // in the new run.
    DisableAllWeapons();
    SetWeapons(DoubleHandManager::Instance().DoubleHandActive() ? 2 : 1, SuperHeroType::Null);
    _canTriggerGate = true;

    const CpiManager& cpi = CpiManager::Instance();
    _fireRateCount = cpi.CpiModeActive ? cpi.FireRate : 0;
    _rangeCount = cpi.CpiModeActive ? cpi.Range : StartRangeCount;
    _damageCount = cpi.CpiModeActive ? cpi.Damage : StartDamageCount;
    // Comes after the row and the counters, since FireRate reads both.
    if (_animator) _animator->speed = FireRate();

    _canTrigger = true;
    reachedBoss = false;
    bossShotsLeft = 0;
    bossHitPos = {};
    ResetPet();

    if (handRotationFollower) {
        handRotationFollower->SetEnabled(false);
        handRotationFollower->Object().SetLocalRotation({});
    }
    if (DebugSphere::instance) DebugSphere::instance->ShowSights(false);

    for (const Ref<Hand>& hand : _weapons) {
        hand->Object().SetLocalRotation({});
        SetActive(hand->WorldCanvas, true);
    }
    StopFire();
    GainedCoinOnLevel = 0;
}

void Player::ResetPet() {
    if (PetManager) SetActive(PetParent, true);
    if (!PetClouds || DataManager::Instance().Level < PetCloudsLevel) return;
    PetClouds->SetActive(false).SetParent(Object()).SetLocalPosition({0, 0, PetParent->LocalPosition().z});
}

void Player::SetWeapons(int count, SuperHeroType heroType) {
    HeroType = heroType;
    // A named hero empties the row, so the loop below builds all `count` hands. With Null the
    // hands stay, and a count no higher than the present one adds none.
    if (heroType != SuperHeroType::Null) DisableAllWeapons();

    while (WeaponCount() < count) {
        Hand& hand = *TakeHand(int(heroType));
        SeatInRow(hand);
        _weapons.push_back(hand);
        if (InCity()) IdleHealthSlider(hand);
        if (BuffManager::Instance().SessionStart) hand.GetLevel();
    }
    SetWeaponsLocalPositions();
    ResetWeaponColors();
}

void Player::SetWeaponsMixed(int count, SuperHeroType heroType, const List<int>& weaponIndexList) {
    HeroType = heroType;
    if (heroType != SuperHeroType::Null) DisableAllWeapons();
    const int missing = count - WeaponCount();
    if (InCity()) DisableAllWeapons();

    for (int i = 0; i < missing; ++i) {
        // Both sources are indexed from 0 over the hands still to add, not by place in the row:
        // with one hand present, three wanted and a Null hero, entries 0 and 1 are used.
        Hand& hand = InCity() ? *SpecialMissionPanel::Instance->CurrentHands[i] : *TakeHand(weaponIndexList[i]);
        if (BuffManager::Instance().SessionStart) hand.GetLevel();
        _weapons.push_back(hand);
        InCity() ? SeatInFormation(hand) : SeatInRow(hand);
    }
    if (!InCity()) SetWeaponsLocalPositions();
    ResetWeaponColors();
}

Ref<Hand> Player::TakeHand(int rosterIndex) {
    WeaponManager& roster = WeaponManager::Instance();
    const Ref<Hand> hand = roster.GetWeapon(rosterIndex);
    // The hero is read back from the roster after the hand is taken, because `rosterIndex` can be
    // the Null that stands for the saved choice.
    hand->SuperHeroType = SuperHeroType(roster.CurrentWeaponIndex());
    return hand;
}

void Player::SeatInRow(Hand& hand) {
    const CpiManager& cpi = CpiManager::Instance();
    // The scale is set while the hand has no parent, which makes it a world scale; set after the
    // parenting, it would be multiplied by the container's.
    hand.Object().SetParent({}).SetLocalScale(HandScale * (cpi.CpiModeActive ? cpi.PlayerScale : 1));
    hand.Object().SetParent(_handContainer ? *_handContainer : _animator->Object());
}

void Player::SeatInFormation(Hand& hand) {
    // The stand has to be looked up before the reparenting, which loses it. The same index picks
    // the formation point, so the two lists must run in parallel, and the hand must be standing on
    // one of these stands.
    hand.listRowIndex = IdleStandList.IndexOf(hand.Object().Parent());
    hand.Object().SetParent(IdleHandFormationList[hand.listRowIndex]);
    hand.Object().SetLocalPosition({0, 5, 0}).SetLocalScale(15).SetLocalRotation({});
    SetActive(IdleStandList, false);
    SetActive(SpecialMissionPanel::Instance->StandPlusIconObj, false);
}

void Player::AddWeapon(Ref<Hand> hand) {
    _weapons.push_back(hand);
}

void Player::DisableAllWeapons() {
    HandRow::SendToPool(_weapons);
}

void Player::SetWeaponsLocalPositions() {
    HandRow::LayOut(_weapons, &HandX);
}

void Player::ResetWeaponColors() {
    HandRow::ResetColors(_weapons);
}

void Player::SetCPIView(int level) {
    HandRow::SetCPIView(_weapons, level);
}

void Player::IdleHealthSlider(Hand& hand) {
    if (!hand.IdleHealthSlider) {
        hand.WorldCanvas = LevelManager::Instance().GetOrAddPool(*PrefabManager::Instance->HandWorldCanvas).Get();
        hand.IdleHealthSlider = hand.WorldCanvas->Child(0).Get<Slider>();
    }
    SceneObject& canvas = *hand.WorldCanvas;
    canvas.SetActive(true).SetParent(hand.Object()).SetLocalPosition({0, -0.5f, 0}).SetLocalRotation({});
    // Mirrored along with a mirrored hand, so that the two cancel out.
    canvas.SetLocalScale(WithSignsOf(canvas.LocalScale(), hand.Object().LocalScale()));
    hand.IdleHealthSlider->SetValue(1);
    hand.IdleHealthSlider->Object().SetLocalPosition({});
}

void Player::ShowLevelUpParticle() {
    if (!_levelUpParticle) return;
    _levelUpParticle->SetActive(true);
    tween::Complete(*_handContainer);  // Or the row would keep whatever size the last pulse had reached.
    // Needs the completed size from the line above, as the pulse grows to 1.5 times this and comes
    // back to it. The two steps last 0.35 seconds, well inside the 2 before the particle is
    // hidden.
    const Vec3 scale = _handContainer->LocalScale();
    tween::Chain(*_handContainer)
        .Then(tween::Scale(*_handContainer, scale * 1.5f, 0.2f))
        .Then(tween::Scale(*_handContainer, scale, 0.15f).Eased(Ease::OutBounce));
    Schedule(2, &Player::HideLevelUpParticle);
}

void Player::HideLevelUpParticle() {
    SetActive(_levelUpParticle, false);
}

void Player::FireAnim() {
    for (const Ref<Hand>& hand : _weapons) hand->AnimateHand();
}

void Player::IdleAnim() {
    for (const Ref<Hand>& hand : _weapons) hand->Idle();
}

void Player::SetSpeed() {
    for (const Ref<Hand>& hand : _weapons) hand->SetAnimatorSpeed(2 * FireRate());
}

void Player::BossAnim(std::string_view state) {
    finishBoss->PlayAnim(state);
}
