/*
 * Turns the stats of a hand's slots into bullets, and lets the player seat hands on stands before
 * a city battle. `Fire` starts `Shoot`, which waits out the delays and passes to `SendSingle` or
 * `SendSplit`; both take a bullet from the pool, set it up in `Load` and only then launch it.
 * `Range` and `Damage` are worked out anew for each bullet, so upgrades count from the next shot.
 * Seating runs apart from this, from `OnFrame` through `Drag`, and ends by bringing the panel's
 * lists into line with the stands.
 */
#include "game/runner/hands/Hand.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Slider.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/merge/board/Slot.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

constexpr Vec3 OnStand{0, 0.75f, 0};
constexpr float StandScale = 3;

Player& Row() {
    return *GameManager::Instance().Player;
}

// Takes the getter as a member pointer, so fire rate, range and damage share one loop. No slots
// give 0.
float SumOf(const List<Ref<Slot>>& slots, float (Slot::*stat)() const) {
    float sum = 0;
    for (const Ref<Slot>& slot : slots) sum += (*slot.*stat)();
    return sum;
}

/// Brings the panel's two lists into the order of its stands.
void SortSeatedHands(SpecialMissionPanel& panel) {
    // The stand is read from each hand's parent, so this must run after the hands have been
    // reparented. Hands on stands 2, 0 and 1 end up listed as 0, 1 and 2, and the hero numbers are
    // rewritten to match index by index.
    List<Ref<Hand>>& hands = panel.CurrentHands;
    for (const Ref<Hand>& hand : hands) hand->listRowIndex = panel.StandPoints().IndexOf(hand->Object().Parent());
    std::ranges::stable_sort(hands, {}, [](const Ref<Hand>& hand) { return hand->listRowIndex; });
    panel.CurrentHeroIndexes.resize(hands.size());
    for (int i = 0; i < hands.Count(); ++i) panel.CurrentHeroIndexes[i] = int(hands[i]->SuperHeroType);
}

}  // namespace

Ref<Hand::PoolHandle> Hand::PoolableObject() {
    if (!_poolableObject) _poolableObject = Get<PoolHandle>();
    return _poolableObject;
}

const List<Ref<Slot>>& Hand::_slots() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const List<Ref<Slot>> none;
    const WeaponManager& roster = WeaponManager::Instance();
    // In a city battle each hand fights with its own hero's slots, whichever hero the menu has chosen.
    if (GameManager::Instance().IsIdleScene) return roster.Weapons()[RosterIndex(SuperHeroType)].Slots;
    return CpiManager::Instance().CpiModeActive ? none : roster.CurrentSlots();
}

float Hand::FireRate() const {
    return SumOf(_slots(), &Slot::CurrentFireRate);
}

float Hand::SlotRangeSum() const {
    return SumOf(_slots(), &Slot::CurrentRange);
}

float Hand::SlotDamageSum() const {
    return SumOf(_slots(), &Slot::CurrentDamage);
}

float Hand::Range() const {
    // A battle in the city measures each hand by its own slots and the city's science.
    if (GameManager::Instance().IsIdleScene) return Row().IdleRange(*this);
    return SlotRangeSum() + Row().Range();
}

float Hand::Damage() const {
    if (GameManager::Instance().IsIdleScene) return Row().IdleHandDamage(*this);
    // During a run the damage never falls below 1, however far red gates have pulled the row's
    // share down.
    return std::max(1.0f, SlotDamageSum() + Row().Damage());
}

bool Hand::standHand() const {
    const Ref<SpecialMissionPanel> panel = SpecialMissionPanel::Instance;
    return panel && panel->CurrentHands.Find([this](const Ref<Hand>& hand) { return hand.Pointer() == this; });
}

bool Hand::HasHealth() const {
    return IdleHealthSlider && IdleHealthSlider->Value() > 0;
}

void Hand::AnimateHand() {
    if (Animator) Animator->SetTrigger("Attack");
}

void Hand::Idle() {
    if (Animator) Animator->SetTrigger("Idle");
}

void Hand::Fire(float delay, bool isRightHand) {
    // Seconds become whole milliseconds before the multiplier is applied: 0.25 gives 250 times
    // `DelayMultiplier`.
    RunAsync(Shoot({float(RoundToInt(delay * 1000)) * DelayMultiplier, isRightHand}));
}

// The shot is taken by value because the coroutine outlives the call that started it; a reference
// to the temporary made in `Fire` would dangle after the first wait.
Sequence Hand::Shoot(Shot shot) {
    // Only left hands wait here, which sets the two sides out of step.
    if (!shot.isRightHand) co_await Milliseconds(int(shot.delay));
    AnimateHand();
    co_await Milliseconds(RoundToInt(shot.delay * DelayMultiplierAnimationPoint));
    // Asked after the waits, since fever may have begun in the meantime; the pending shot is then
    // dropped.
    if (IsAnyFeverModeOn()) co_return;

    const bool sent = BuffManager::Instance().BulletsCanSplit ? SendSplit(shot) : SendSingle(shot);
    if (sent) OnSendBullet();
}

// Gives nothing when the hand has no bullet template or no fire point, and the senders then report
// that nothing was sent.
Ref<::Bullet> Hand::GenerateBullet() {
    if (!_bullet || !_firePoint) return {};
    return LevelManager::Instance().GetOrAddPool(_bullet->Object()).Get(_firePoint->Position()).Get<::Bullet>();
}

// A pooled bullet may carry traces of its last flight, so elements, side, split data, level and
// damage are all set again here. `PreFire` closes the setup, and the caller launches the bullet
// afterwards.
void Hand::Load(::Bullet& bullet, Shot shot, const SplitAngleData& split) {
    OnBulletCreated(bullet, shot.delay, shot.isRightHand);
    bullet.ClearActiveElements();
    bullet.SetCanReturn(true);
    bullet.SetFirePoint(_firePoint);
    bullet.SetSide(shot.isRightHand ? ShootSide::Right : ShootSide::Left);
    bullet.SetSplitData(split.seed, split.pos, split.angle, split.finalPos);
    bullet.PassDelayAndRange(shot.delay, Range());
    bullet.SetBulletLevel(BulletLevel);
    bullet.ResetBullet(Damage());
    bullet.InitalizeBullet(std::abs(Range()));
    bullet.EnableElementParticles();
    bullet.PreFire();
}

bool Hand::SendSingle(Shot shot) {
    const Ref<::Bullet> bullet = GenerateBullet();
    if (!bullet) return false;
    bullet->SetFollowTarget(followTarget);
    Load(*bullet, shot, {});
    bullet->SetHand(this);

    // The first case that holds wins: a boss already reached, then one within reach, then an enemy
    // in a city battle, and otherwise straight ahead.
    if (Row().reachedBoss) {
        bullet->FireBoss(Row().bossHitPos);
    } else if (Row().CanHitBoss()) {
        bullet->FireBoss(DebugSphere::instance->Position());
    } else if (const std::optional<Vec3> aim = CityAim()) {
        bullet->Fire(*aim);
    } else {
        bullet->Fire();
    }
    // Outside marketing scenes the bullet alone counts as sent. In them the answer of
    // `SendRockets` decides whether `OnSendBullet` runs.
    return !CpiManager::Instance().CpiModeActive || SendRockets(shot);
}

std::optional<Vec3> Hand::CityAim() const {
    // In a city battle the hands stand in an arc and the enemies come at any of them, so a hand shoots at one in its
    // reach rather than straight down its own lane: the most worn down, so that the wounded fall before fresh ones
    // come up, and of equals the nearest.
    const Ref<EnemyManager> field = EnemyManager::Instance;
    if (!GameManager::Instance().IsIdleScene || !field || !_firePoint) return std::nullopt;
    const Vec3 from = _firePoint->Position();
    const float range = std::abs(Range());
    std::optional<std::pair<float, float>> best;  // Health, then distance.
    Vec3 aim{};
    for (const Ref<Human>& enemy : field->CurrentEnemies) {
        if (!enemy || enemy->IsDead() || !enemy->Object().IsActive()) continue;
        // Height is flattened out, so distance and direction are measured along the ground.
        const Vec3 to = (enemy->Position() - from) * Vec3(1, 0, 1);
        const std::pair<float, float> rank{enemy->Health, Length(to)};
        // Pairs compare by health first and by distance on a tie. At range 10, enemies with 30
        // health at 6, 30 at 4 and 50 at 2 yield the second. The lower bound keeps out a vector
        // too short to normalize.
        if (rank.second < range && rank.second > 0.01f && (!best || rank < *best)) {
            best = rank;
            aim = to;
        }
    }
    if (!best) return std::nullopt;
    // A direction stretched to the full range, relative to the hand, not a point in the world.
    return Normalized(aim) * range;
}

bool Hand::SendSplit(Shot shot) {
    for (int i = 0; i < DefaultSplitData.splitCount; ++i) {
        const Ref<::Bullet> bullet = GenerateBullet();
        if (!bullet) return false;
        // The entries of `splitRadius` serve as angles here, and there must be at least
        // `splitCount` of them.
        const auto angle = float(DefaultSplitData.splitRadius[i]);
        const Vec3 offset = SplitData::GetPointOnCircle(Range(), angle);
        Load(*bullet, shot, {.seed = i, .pos = offset, .angle = angle, .finalPos = Position() + offset});
        Row().reachedBoss ? bullet->FireBoss(Row().bossHitPos) : bullet->Fire(offset);
    }
    return true;
}

bool Hand::SendRockets(Shot shot) {
    const Ref<SpiderBossHand> launcher = Get<SpiderBossHand>();
    if (!launcher) return false;
    // A launcher that is switched off still counts as success, so the ordinary bullet is reported
    // as sent.
    if (!launcher->shootRocket) return true;

    for (const Ref<SceneObject>& point : {launcher->rocketShootPoint1, launcher->rocketShootPoint2}) {
        SceneObject& object = LevelManager::Instance().GetOrAddPool(*launcher->rocketBullet).Get(point->Position());
        ::Bullet& rocket = *object.SetLocalScale(1).Get<::Bullet>();
        Load(rocket, shot, {});
        Row().reachedBoss ? rocket.FireBoss(Row().bossHitPos) : rocket.Fire();
    }
    return true;
}

void Hand::SetAnimatorSpeed(float speed) {
    AnimatorSpeed = speed;
    if (Animator) Animator->SetFloat("animSpeed", speed);
}

void Hand::ResetColors(bool playAnimation) {
    SetActive(_gameplayContainer, true);
    SetActive(_finishContainer, false);
    for (WeaponPart& part : _weaponParts) part.Reset(playAnimation);
}

void Hand::SetFinishWeapon() {
    SetActive(_gameplayContainer, false);
    SetActive(_finishContainer, true);
}

void Hand::ResetUpgrades() {
    for (const WeaponPart& part : _weaponParts) SetActive(part.Upgrades, false);
}

// Copies the level of the row's first hand, so a hand that joins shoots like the others; an empty
// row gives 0.
void Hand::GetLevel() {
    BulletLevel = Row().WeaponCount() == 0 ? 0 : Row().GetFirstWeapon()->BulletLevel;
}

void Hand::SendToPool() {
    PoolableObject()->Destroy();
}

void Hand::OnCreate() {
    for (WeaponPart& part : _weaponParts) part.GetScales();
}

void Hand::OnEnable() {
    if (!WorldCanvas) return;
    const GameManager& game = GameManager::Instance();
    WorldCanvas->SetActive(game.IsIdleScene && game.IsGameInProgress());
}

void Hand::OnFrame() {
    const bool seating = SpecialMissionPanel::Instance && GameManager::Instance().IsGameInLoadout();
    // The collider is there for the pointer ray in `Drag`, and stays off outside seating.
    if (BoxCollider) BoxCollider->SetEnabled(seating);
    if (seating) Drag();
}

void Hand::Drag() {
    // The release is let through as well, because the drop is handled on that frame.
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;
    SpecialMissionPanel& panel = *SpecialMissionPanel::Instance;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());

    if (Input::PointerPressed()) {
        const auto hit = Physics::Raycast(ray);
        // Each hand runs this for itself, so only the one the ray meets first starts to follow the
        // pointer.
        if (hit && &hit->collider->Object() == &Object()) isDragging = true;
    }
    if (!isDragging) return;

    if (Input::PointerReleased()) {
        isDragging = false;
        SnapToNearestStand();
        SortSeatedHands(panel);
    } else if (const auto ground = Physics::Raycast(ray, Infinity, panel.IdleRayLayer)) {
        // Moves the hand without changing its parent, which `SnapToNearestStand` relies on. Its
        // height stays the same.
        Object().SetPosition({ground->point.x, Position().y, ground->point.z - 1});
    }
}

void Hand::SnapToNearestStand() {
    const List<Ref<SceneObject>>& stands = SpecialMissionPanel::Instance->StandPoints();
    if (stands.empty()) return;
    const auto distance = [this](const Ref<SceneObject>& stand) { return Distance(stand->Position(), Position()); };
    SceneObject& stand = **std::ranges::min_element(stands, {}, distance);

    // A hand already on the stand trades places by moving to this one's old parent. That has to
    // happen before the next line, after which the old parent is no longer known.
    if (stand.ChildCount() > 0) stand.Child(0).SetParent(Object().Parent()).SetLocalPosition(OnStand);
    Object().SetParent(stand).SetLocalPosition(OnStand).SetLocalScale(StandScale);
}
