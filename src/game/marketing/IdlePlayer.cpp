/*
 * Runs the idle prototype's row of hands: it fills the row, fires it in a repeating coroutine and
 * turns trigger contacts into coins, gate effects, a boss fight or a prize. ResetGun prepares a
 * run; after that StartFire and StopFire share one coroutine handle, and the first weapon's slots
 * feed the rate, range and damage of the row. At the boss, reachedBoss and then canAim let OnFrame
 * aim. Layout, colours and pooling are left to HandRow.
 */
#include "game/marketing/IdlePlayer.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CharacterControllerIdle.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/HandUpgrader.h"
#include "game/marketing/IdleGate.h"
#include "game/marketing/IdleWeaponManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/Money.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/HandRow.h"

using namespace engine;

Tween IdlePlayer::Hop(SceneObject& object, Vec3 to) {
    return tween::Jump(object, to, HopHeight, 1, HopSeconds).Eased(Ease::Linear);
}

// Seats hands alternately on either side of the first: integer division pairs the indices and
// parity picks the side. With a spacing of 4, indices 0 to 4 give 0, -4, 4, -8 and 8.
float IdlePlayer::HandX(int index) {
    const CpiManager& cpi = CpiManager::Instance();
    const int spacing = cpi.IsTarroxScene() ? 12 : cpi.CpiModeActive ? 8 : 4;
    return float(spacing * ((index + 1) / 2) * (index % 2 == 0 ? 1 : -1));
}

void IdlePlayer::OnCreate() {
    if (PetParent) PetParentStartPos = PetParent->LocalPosition();
}

// Fire waits this many seconds between rounds, so upgrades lower the value and _minFireRate is its
// floor. With no slots, a multiplier of 0.1 and a count of 3 it is 1.1 - 0.3 = 0.8.
float IdlePlayer::FireRate() const {
    const float slots = _weapons.empty() ? 0 : _weapons[0]->FireRate();
    return std::max(_minFireRate, 1.1f - slots - _fireRateMultiplier * float(_fireRateCount));
}

// The sum is raised to MinRange first and cut at _maxRange last, so the upper limit wins if the
// two cross.
float IdlePlayer::Range() const {
    const float slots = _weapons.empty() ? 0 : _weapons[0]->SlotRangeSum();
    return std::min(_maxRange, std::max(MinRange, _rangeMultiplier * float(_rangeCount) + slots));
}

float IdlePlayer::Damage() const {
    return _damageMultiplier * float(_damageCount);
}

// Damage alone is 0 at a count of 0; with the slots added, the sum is kept at 1 or more.
float IdlePlayer::DamageSum() const {
    const float slots = _weapons.empty() ? 0 : _weapons[0]->SlotDamageSum();
    return std::max(1.0f, slots + Damage());
}

void IdlePlayer::ResetGun() {
    _characterController->SetMovement(true);
    Object().SetRotation({}).SetPosition(StartPosition);
    // Needed here because SetWeapons, when given Null, keeps the hands it finds and only adds to
    // them.
    DisableAllWeapons();
    HeroType = SuperHeroType(DataManager::Instance().WeaponIndex);
    SetWeapons(1, SuperHeroType::Null);
    _canTriggerGate = true;
    // Read after the row is refilled, since FireRate takes the first weapon's slots into account.
    if (_animator) _animator->speed = FireRate();
    _canTrigger = true;
    reachedBoss = false;
    bossHitPos = {};
    if (PetParent) {
        // A stored zero counts as not yet recorded, which covers a PetParent that was not set when
        // OnCreate ran.
        if (PetParentStartPos == Vec3()) PetParentStartPos = PetParent->LocalPosition();
        PetParent->SetLocalPosition(PetParentStartPos);
    }
    if (handRotationFollower) {
        handRotationFollower->SetEnabled(false);
        handRotationFollower->Object().SetLocalRotation({});
    }
    for (const Ref<Hand>& hand : _weapons) hand->Object().SetLocalRotation({});
    // Comes after the refill so that IdleAnim reaches the new hand as well.
    StopFire();
}

void IdlePlayer::SetWeapons(int count, SuperHeroType heroType) {
    SetWeaponsMixed(count, heroType, {});
}

// Fills the row up to count. Null keeps the present hands and adds the difference; any other type
// clears the row first. With an empty weaponIndexList each new hand is requested by heroType,
// otherwise by the next entry, so the list must cover the hands to be added: going from 1 to 4
// with Null takes 3 entries.
void IdlePlayer::SetWeaponsMixed(int count, SuperHeroType heroType, const List<int>& weaponIndexList) {
    HeroType = heroType;
    if (heroType != SuperHeroType::Null) DisableAllWeapons();
    IdleWeaponManager& roster = *IdleWeaponManager::Instance;
    for (int added = 0; WeaponCount() < count; ++added) {
        const int entry = weaponIndexList.empty() ? int(heroType) : weaponIndexList[added];
        const Ref<Hand> hand = roster.GetWeapon(entry);
        // Without this exit a roster with no hand to give would keep the loop from reaching count.
        // The row then stays shorter than asked.
        if (!hand) break;
        // Read after GetWeapon, from the roster's current index, because heroType itself may be
        // Null.
        hand->SuperHeroType = SuperHeroType(roster.CurrentWeaponIndex());
        SeatHand(*hand);
        _weapons.push_back(hand);
    }
    SetWeaponsLocalPositions();
    ResetWeaponColors();
}

void IdlePlayer::SeatHand(Hand& hand) {
    // Detached first, so that HandScale is set free of any parent's scale.
    hand.Object().SetParent({}).SetLocalScale(HandScale);
    // Without a _handContainer the animator's object holds the hands, so one of the two must be
    // set.
    hand.Object().SetParent(_handContainer ? *_handContainer : _animator->Object());
}

void IdlePlayer::DisableAllWeapons() {
    HandRow::SendToPool(_weapons);
}

void IdlePlayer::SetWeaponsLocalPositions() {
    HandRow::LayOut(_weapons, &HandX);
}

void IdlePlayer::ResetWeaponColors() {
    HandRow::ResetColors(_weapons);
}

void IdlePlayer::SetCPIView(int level) {
    HandRow::SetCPIView(_weapons, level);
}

void IdlePlayer::SetSpeed() {
    for (const Ref<Hand>& hand : _weapons) hand->SetAnimatorSpeed(2 * FireRate());
}

void IdlePlayer::FireAnim() {
    for (const Ref<Hand>& hand : _weapons) hand->AnimateHand();
}

void IdlePlayer::IdleAnim() {
    for (const Ref<Hand>& hand : _weapons) hand->Idle();
}

void IdlePlayer::ShowLevelUpParticle() {
    if (_levelUpParticle) _levelUpParticle->SetActive(true);
    SceneObject& container = _handContainer ? *_handContainer : _animator->Object();
    // Finishing a running pop first makes the scale read below the resting one. Caught at 1.3 on
    // its way to 1.5, the container would otherwise settle at 1.3 instead of 1.
    tween::Complete(container);
    const Vec3 scale = container.LocalScale();
    tween::Chain(container)
        .Then(tween::Scale(container, scale * 1.5f, 0.2f))
        .Then(tween::Scale(container, scale, 0.15f).Eased(Ease::OutBounce));
    Schedule(2, &IdlePlayer::HideLevelUpParticle);
}

void IdlePlayer::HideLevelUpParticle() {
    SetActive(_levelUpParticle, false);
}

void IdlePlayer::BossAnim(std::string_view state) {
    // Needs finishBoss, which CrossFinishLine sets in CPI mode when a Boss exists.
    finishBoss->PlayAnim(state);
}

// Firing

void IdlePlayer::StartFire() {
    // Stopping the old coroutine first keeps a second call from running two firing chains side by
    // side.
    _fireCoroutine.Stop();
    _fireCoroutine = Run(Fire(1, false));
}

void IdlePlayer::StopFire() {
    _fireCoroutine.Stop();
    IdleAnim();
    if (PetManager && PetManager->CurrentInGamePet) PetManager->CurrentInGamePet->StopFire();
}

// Fires one round. Normally every hand shoots fireCount times without a pause, and after FireRate
// seconds a new coroutine takes over. With bossFire there is a wait after each shot, and the
// sequence closes with a pause and the game-over sound instead of starting again.
Sequence IdlePlayer::Fire(int fireCount, bool bossFire) {
    // An empty row ends the chain here; hands added later stay silent until StartFire is called.
    if (_weapons.empty()) co_return;
    // During a fever mode no shot leaves from here, but a normal chain goes on waiting and
    // renewing itself, so shooting resumes once the fever is over.
    if (!IsAnyFeverModeOn()) {
        for (int i = 0; i < WeaponCount(); ++i) {
            for (int shot = 0; shot < fireCount; ++shot) {
                _weapons[i]->Fire(FireRate(), i % 2 == 0);
                if (!bossFire) continue;
                const Ref<VirtualCamera> zoomOut = CameraManager::Instance().FinishBossZoomOutCam;
                if (zoomOut && VoxelBoss::instance) {
                    zoomOut->follow = VoxelBoss::instance->Object();
                    zoomOut->Object().SetActive(true);
                }
                co_await Seconds(FireRate());
            }
        }
    }
    if (!bossFire) {
        co_await Seconds(FireRate());
        // The successor must be stored in the shared handle, or StopFire could not reach it. Each
        // round reads FireRate again, so an upgrade counts from the next wait.
        _fireCoroutine = Run(Fire(1, false));
        co_return;
    }
    co_await Seconds(4);
    if (handRotationFollower) {
        handRotationFollower->SetEnabled(false);
        handRotationFollower->_lookAtPoint = {0, 0, 100};
    }
    SoundManager::Play(&SoundManager::GameOverState);
    co_await Seconds(1);
}

// Reactions

void IdlePlayer::DebuffPlayer() {
    TakeNextDebuff();
}

void IdlePlayer::OnTriggerEnter(Collider& other) {
    // Cleared at the money tank, by DebugWin and by GameOver, so coins and gates touched while the
    // row is thrown back do nothing. ResetGun sets it again.
    if (!_canTrigger) return;
    switch (other.Layer()) {
        case Layers::MoneyTank: return HitMoneyTank();
        case Layers::Money: {
            Money& money = *other.Get<Money>();
            money.SendToPool();
            SoundManager::Play(&SoundManager::Coin);
            DataManager::Instance().AddCoins(money.Value(), true);
            ScoreManager::Instance().AddCoins(money.Value(), true);
            return;
        }
        case Layers::FinishWeapon: return ReachPrize();
        case Layers::FinishLine: return CrossFinishLine(other.Object());
        case Layers::Gate: {
            const Ref<IdleGate> gate = other.GetInParent<IdleGate>();
            // Pass tests and marks the gate in one call, so a second contact in the same run earns
            // nothing.
            if (!gate || !gate->Pass()) return;
            SoundManager::Play(&SoundManager::GatePass);
            ShowLevelUpParticle();
            return HitGate(gate->kind, gate->count);
        }
    }
}

void IdlePlayer::HitMoneyTank() {
    _characterController->SetMovement(false);
    StopFire();
    _canTrigger = false;
    // Without a BossManager there is no fight to enter, and the row bounces off the tank instead.
    if (!BossManager::instance) return Rebound(true);
    ReachBoss(true);
}

void IdlePlayer::DebugWin() {
    _characterController->SetMovement(false);
    StopFire();
    _canTrigger = false;
    ReachBoss(false);
}

// Hops the row up and back, and allows aiming only when it lands. With the camera, it also
// switches to the boss view, detaches the pet and lets StartAiming choose the target; DebugWin
// goes without these.
void IdlePlayer::ReachBoss(bool withCamera) {
    reachedBoss = true;
    if (withCamera) {
        CameraManager& cameras = CameraManager::Instance();
        SetActive(cameras.FinishBossCam, true);
        cameras.SetCameraPosition(cameras.FinishBossCam, {0, 0.5f, -1.5f});
    }
    const Vec3 to = Position() + Vec3(0, 3, -PushBack);
    if (!withCamera) {
        Hop(Object(), to).OnComplete([self = Ref(this)] {
            // The player may be destroyed during the hop, so the reference is tested before use.
            if (!self) return;
            self->canAim = true;
            if (self->handRotationFollower) self->handRotationFollower->SetEnabled(true);
        });
        return;
    }
    Hop(Object(), to).OnComplete(this, &IdlePlayer::StartAiming);
    if (PetManager && PetManager->CurrentInGamePet) PetManager->CurrentInGamePet->Object().SetParent({});
}

void IdlePlayer::StartAiming() {
    canAim = true;
    if (handRotationFollower) {
        handRotationFollower->SetEnabled(true);
        const Ref<VoxelBoss> boss = BossManager::instance ? BossManager::instance->CurrentBoss : nullptr;
        // Without a current boss the follower is still enabled but keeps the target it had.
        if (boss) handRotationFollower->_lookAtPoint = boss->finalBossCamLookAtPoint->Position();
    }
    if (DebugSphere::instance) SetActive(DebugSphere::instance->Sprite(), true);
}

// Outside CPI mode the run ends here with a new weapon and the guns silent. In CPI mode the row
// stands still and fires until the countdown ends; with no Timer it returns before firing starts.
void IdlePlayer::ReachPrize() {
    _characterController->SetMovement(false);
    if (!CpiManager::Instance().CpiModeActive) {
        IdleWeaponManager::Instance->GetNewWeapon();
        SoundManager::Play(&SoundManager::WinState);
        StopFire();
        return;
    }
    reachedBoss = true;
    if (CpiSettings::instance) SetActive(CpiSettings::instance->taptoShootObj, true);
    if (!Timer) return;
    constexpr float Countdown = 5;
    Timer->SetActive(true);
    StartFire();
    const auto show = [label = Timer->GetInChildren<Text>()](float left) {
        label->text = FormatNumber(left, "0") + "s";
    };
    // A linear run from 5 to 0 over 5 seconds makes the value the seconds left: 2 seconds in, it
    // passes 3.
    tween::Value(*this, Countdown, 0, Countdown, show).Eased(Ease::Linear).OnComplete(this, &IdlePlayer::StopFire);
}

void IdlePlayer::CrossFinishLine(SceneObject& line) {
    if (const Ref<FinishLine> finish = line.GetInParent<FinishLine>()) finish->ShowConfettis();
    SoundManager::Play(&SoundManager::FinishLine);
    // Outside CPI mode crossing the line brings only confetti and sound; the row keeps moving and
    // firing.
    if (!CpiManager::Instance().CpiModeActive) return;
    SetActive(finishBossCam, true);
    if (handRotationFollower) {
        handRotationFollower->SetEnabled(true);
        handRotationFollower->_lookAtPoint = {0, 0, Infinity};
    }
    StopFire();
    if (CpiSettings::instance) _characterController->ForwardSpeed = FinishSpeed;
    if (Boss::instance) {
        finishBoss = Boss::instance;
        finishBoss->Jump();
    }
}

void IdlePlayer::Rebound(bool isMoneyTank) {
    _characterController->SetMovement(false);
    const Vec3 landing = Position() + axis::Back * PushBack;
    if (!isMoneyTank) {
        // Movement comes back through the callback on landing. The tank branch below has no such
        // callback, so the row stays stopped there.
        Hop(Object(), landing).OnComplete(_characterController, &MovementController::SetMovement, true);
        return;
    }
    // Thrown back off the tank: the row rears up as it flies, lands upright facing it, and rocks still.
    _canTrigger = false;
    tween::Jump(Object(), landing, TankHopHeight, 1, TankHopSeconds).Eased(Ease::OutQuad);
    // The two turns take 0.4 and 0.6 of TankHopSeconds, so the row is upright again just as the
    // jump ends.
    tween::Chain(Object())
        .Then(tween::Rotate(Object(), {-TankRearAngle, 0, 0}, TankHopSeconds * 0.4f).Eased(Ease::OutQuad))
        .Then(tween::Rotate(Object(), {}, TankHopSeconds * 0.6f).Eased(Ease::OutBack));
    SceneObject& container = _handContainer ? *_handContainer : _animator->Object();
    // Completing an earlier pop restores the resting scale, to which the punch returns.
    tween::Complete(container);
    tween::PunchScale(container, Vec3(0.2f, -0.2f, 0.2f), TankHopSeconds);
}

void IdlePlayer::GameOver() {
    _characterController->SetMovement(true);
    StopFire();
    _canTrigger = false;
    // The landing height is fixed, whatever height the row had when the run ended.
    Hop(Object(), {Position().x, LandingHeight, Position().z - PushBack});
}

// Aiming

void IdlePlayer::OnFrame() {
    // Remembers whether the press began before aiming was allowed. A pointer held down through the
    // landing therefore doesn't aim; it has to be released and pressed again.
    if (Input::PointerPressed()) mouseWasDown = !canAim;
    if (Input::PointerHeld() && reachedBoss && canAim && !mouseWasDown) AimAtBoss();
    // Runs after AimAtBoss, so while the follower is enabled its target replaces the point hit in
    // the same frame.
    if (handRotationFollower && handRotationFollower->IsEnabled()) bossHitPos = handRotationFollower->_lookAtPoint;
}

void IdlePlayer::AimAtBoss() {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), Infinity, layermask);
    // A miss sets the point to the origin but leaves the hands turned as they were.
    bossHitPos = hit ? hit->point : Vec3();
    // Aiming goes by child order: the first child turns, and the one at ArmyChild too when
    // inputCont is set. Reordering the children would turn the wrong objects.
    if (hit) HandRow::TurnTowards(Object().Child(0), bossHitPos);
    if (hit && CpiSettings::instance && CpiSettings::instance->inputCont)
        HandRow::TurnTowards(Object().Child(ArmyChild), bossHitPos);

    const Ref<DebugSphere> marker = DebugSphere::instance;
    // An active target image means the sights are up already, so the camera, road and pet changes
    // below are not repeated on each frame of a held press.
    if (!marker || marker->TargetUIImage()->Object().IsActiveSelf()) return;
    marker->ShowSights(true);
    if (const Ref<VirtualCamera> zoom = CameraManager::Instance().FinishBossZoomCam) {
        zoom->follow = zoom->lookAt = marker->Object();
        zoom->Object().SetActive(true);
    }
    SetActive(FinishRoad::instance, false);
    if (PetManager) SetActive(PetManager->CurrentInGamePet, false);
}

// Marketing scenes

void IdlePlayer::CpiJoin() {
    hasJoin = true;
    HandRow::Join(_weapons, HeroType);
    RunAsync(FireOnceJoined());
}

Sequence IdlePlayer::FireOnceJoined() {
    // The joined hands get 150 milliseconds before they shoot; StartFire then replaces any firing
    // chain still running.
    co_await Milliseconds(150);
    StartFire();
}

void IdlePlayer::CpiDispose() {
    // Once CpiJoin has run, the row is kept and goes on firing.
    if (hasJoin) return;
    StopFire();
    HandRow::Dispose(_weapons);
}
