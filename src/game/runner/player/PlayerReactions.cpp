/*
 * Answers what the row of hands runs into or is struck by: it moves the row, pays out and switches
 * the game's state. Trigger contacts arrive in OnTriggerEnter, which sorts them by layer, while
 * gates, debuffs and melee hits come in as direct calls. Clearing _canTrigger closes the run: from
 * then on contacts are dropped and GameOver does nothing. Rebound and ReachBoss halt movement
 * before their hop, and what must wait for the landing hangs on the hop's completion. Marketing
 * mode takes its own path at the finish line and at the prize.
 */
#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/finish/Money.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/HandRow.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

constexpr float HopHeight = 0.3f;
constexpr float HopSeconds = 0.5f;
constexpr float PushBack = 3;
constexpr float FallenDrop = 0.4f;  ///< How much lower a hand lies than it hovers.
constexpr Vec3 OnItsSide{0, 0, 90};
constexpr float MeleeDamage = 0.025f;  ///< Of a health bar that starts at 1.

Tween Hop(SceneObject& object, Vec3 to) {
    return tween::Jump(object, to, HopHeight, 1, HopSeconds).Eased(Ease::Linear);
}

// Lasts as long as Hop, so a body that does both lands just as it comes to lie on its side.
void KeelOver(SceneObject& object) {
    tween::RotateLocal(object, OnItsSide, HopSeconds).Eased(Ease::Linear);
}

// 0 is damage and 1 is fire rate; any other index counts as range.
const char* RewardedGatePlacement(int statIndex) {
    return statIndex == 0 ? "rewarded_gate_damage" : statIndex == 1 ? "rewarded_gate_firerate" : "rewarded_gate_range";
}

// The value is still read after the coin has gone to the pool, so pooling must leave it alone.
// Both managers get the same amount, as in Human::GetMoney.
void Collect(Money& money) {
    money.SendToPool();
    SoundManager::Play(&SoundManager::Coin);
    DataManager::Instance().AddCoins(money.Value(), true);
    ScoreManager::Instance().AddCoins(money.Value(), true);
}

void Collect(Gem& gem) {
    gem.SendToPool();
    SoundManager::Play(&SoundManager::Gem);
    DiamondManager::Instance().AddCurrency(gem.Value());
}

}  // namespace

// A rewarded gate is paid for with one SkipIt if the player has it, and with an ad otherwise.
// `gateType` only names the ad placement: 1 gives "rewarded_gate_firerate". The gate's effect
// itself comes from the shorter overload.
void Player::HitGate(GateEnumType gateTypes, bool rewarded, int gateType, int gateCount) {
    if (!rewarded) return HitGate(gateTypes, gateCount);

    if (SkipItManager::Instance().IsEnough(1)) {
        SkipItManager::Instance().SpendCurrency(1);
        AnalyticsManager::Instance().SendResourceSinkEvent(AnalyticsManager::ResourceCurrency::SkipIt, 1,
                                                           AnalyticsManager::ResourceItemType::Gameplay, "Gate");
        return HitGate(gateTypes, gateCount);
    }
    // The ad closes at some later time, when the player may be gone, hence the reference that is
    // tested first. An ad that earned nothing leaves the gate without effect.
    const auto onClosed = [self = Ref(this), gateTypes, gateCount](bool earned) {
        if (earned && self) self->HitGate(gateTypes, gateCount);
    };
    AdManager::Instance().ShowRewarded(onClosed, RewardedGatePlacement(gateType));
}

void Player::DebuffPlayer() {
    if (GameManager::Instance().IsIdleScene) return;
    TakeNextDebuff();
}

// Knocks the row three units back. After an ordinary obstacle the landing gives control back, half
// a second later; after a money tank the run is over, and the landing brings the win screen.
void Player::Rebound(bool isMoneyTank) {
    if (GameManager::Instance().IsIdleScene) return;
    _characterController->SetMovement(false);
    Vec3 landing = Position() + axis::Back * PushBack;
    if (!isMoneyTank) {
        Hop(Object(), landing).OnComplete(_characterController, &MovementController::SetMovement, true);
        return;
    }

    _canTrigger = false;
    KeelOver(Object());
    SetActive(PetParent, false);
    // Without a parent the clouds are not dragged along as the row topples and hops.
    if (PetClouds && DataManager::Instance().Level >= PetCloudsLevel) PetClouds->SetActive(true).SetParent({});
    FeverModeManager::Instance().EndFeverMode();

    // A fixed height, whatever the row's own height was at the impact.
    landing.y = 1.1f;
    Hop(Object(), landing).OnComplete([] {
        GameManager::Instance().SwitchState(GameStateName::Win);
        SoundManager::Play(&SoundManager::GameOverState);
    });
}

// A layer that is not listed has no effect. The pickups are dereferenced untested, so an object on
// the Money or Gem layer must carry that component.
void Player::OnTriggerEnter(Collider& other) {
    if (!_canTrigger) return;
    switch (other.Layer()) {
        case Layers::MoneyTank: return HitMoneyTank();
        case Layers::Money: return Collect(*other.Get<Money>());
        case Layers::Gem: return Collect(*other.Get<Gem>());
        case Layers::FinishWeapon: return ReachPrize();
        case Layers::FinishLine: return CrossFinishLine(other.Object());
    }
}

void Player::HitMoneyTank() {
    // Stopped by a tank, the row can no longer win the prize beyond, whose sign would then stand out from behind the
    // boss's hint or the win screen.
    if (FinishRoad::instance) SetActive(FinishRoad::instance->_prize, false);
    if (BossManager::instance) return ReachBoss();
    // Clears _canTrigger before the hop, so that the row collects nothing on its way back.
    StopForGood();
    Rebound(true);
}

void Player::DebugWin() {
    ReachBoss();
}

void Player::StopForGood() {
    _characterController->SetMovement(false);
    StopFire();
    _canTrigger = false;
}

void Player::ReachBoss() {
    StopForGood();
    FeverModeManager::Instance().EndFeverMode();  // The hands hold their fire during it, and would waste the volley.
    reachedBoss = true;
    CameraManager& cameras = CameraManager::Instance();
    SetActive(cameras.FinishBossCam, true);
    cameras.SetCameraPosition(cameras.FinishBossCam, {0, 0.5f, -1.5f});

    // Up and back by three units each. Aiming waits for the landing, so the hands don't turn
    // towards the boss in mid-air.
    Hop(Object(), Position() + Vec3(0, 3, -PushBack)).OnComplete(this, &Player::StartAiming);
    if (PetManager && PetManager->CurrentInGamePet) PetManager->CurrentInGamePet->Object().SetParent({});
}

void Player::StartAiming() {
    canAim = true;
    handRotationFollower->SetEnabled(true);
    // The point is taken once, at the landing, and does not follow the boss afterwards. A current
    // boss must exist by then.
    handRotationFollower->_lookAtPoint = BossManager::instance->CurrentBoss->finalBossCamLookAtPoint->Position();
    if (DebugSphere::instance) SetActive(DebugSphere::instance->Sprite(), true);
}

void Player::ReachPrize() {
    _characterController->SetMovement(false);
    // Branches off before the unlock, so a marketing run neither earns a hero nor switches to the
    // win state here.
    if (CpiManager::Instance().CpiModeActive) return StartMarketingCountdown();

    // Comes before the switch, so that whatever answers to the win state finds the new hero
    // already unlocked.
    WeaponManager::Instance().GetNewWeapon();
    GameManager::Instance().SwitchState(GameStateName::Win);
    SoundManager::Play(&SoundManager::WinState);
    StopFire();
}

void Player::StartMarketingCountdown() {
    // A strike knocks the row off the prize and back onto it, which must not start the count again.
    if (reachedBoss) return;
    reachedBoss = true;
    if (CpiSettings::instance) SetActive(CpiSettings::instance->taptoShootObj, true);
    if (!Timer) return;

    // The monster's countdown ends its fight; without one, the row only stops firing.
    const float countdown = Boss::instance ? Boss::CountdownSeconds : 5;
    // Without a timer the method has returned above: the hint shows, but no firing starts.
    Timer->SetActive(true);
    StartFire();
    const auto show = [label = Timer->GetInChildren<Text>()](float left) {
        // Rounded up, so 4.2 seconds left read "5s", and "0s" appears only at the very end.
        label->text = FormatNumber(std::ceil(left), "0") + "s";
    };
    // The value falls from `countdown` to 0 in as many seconds, so with linear easing it is the
    // time left.
    tween::Value(*this, countdown, 0, countdown, show).Eased(Ease::Linear).OnComplete(this, [this] {
        StopFire();
        if (Boss::instance) Boss::instance->Finale();
    });
}

// Confetti and sound greet every crossing; what follows the mode test sets up the marketing
// finish.
void Player::CrossFinishLine(SceneObject& line) {
    line.GetInParent<FinishLine>()->ShowConfettis();
    SoundManager::Play(&SoundManager::FinishLine);
    if (!CpiManager::Instance().CpiModeActive) return;

    SetActive(finishBossCam, true);
    handRotationFollower->SetEnabled(true);
    // A point infinitely far ahead makes the hands look straight down the road.
    handRotationFollower->_lookAtPoint = {0, 0, Infinity};
    if (CpiSettings::instance) _characterController->ForwardSpeed = 8;
    StopFire();
    if (Boss::instance) {
        finishBoss = Boss::instance;
        finishBoss->Jump();
    }
}

void Player::GetHit(Hand& getHitHand) {
    // A hand without health is passed over, so it falls just once.
    if (!getHitHand.HasHealth()) return;
    Slider& health = *getHitHand.IdleHealthSlider;
    // A full bar of 1 lasts for about 40 hits of 0.025.
    health.SetValue(std::max(0.0f, health.Value() - MeleeDamage));
    if (!getHitHand.HasHealth()) {
        // Taken out of the row, the fallen hand stays where it drops while the others move on.
        SceneObject& fallen = getHitHand.Object().SetParent({});
        KeelOver(fallen);
        Hop(fallen, fallen.Position() + axis::Down * FallenDrop);
        Log::Info("{}", fallen.Name());
    }

    // One hand with health left anywhere in the row keeps the run going.
    if (_weapons.Find([](const Ref<Hand>& hand) { return hand->HasHealth(); })) return;
    Log::Info("All hands are zeroed.");
    GameManager::Instance().SwitchState(GameStateName::GameOver);
    GameOver();
}

void Player::GameOver() {
    // Keeps a run that has already ended, by a tank, a boss or an earlier loss, from being lost as
    // well.
    if (!_canTrigger) return;
    _characterController->SetMovement(!GameManager::Instance().IsIdleScene);
    StopFire();
    _canTrigger = false;
    KeelOver(Object());
    Hop(Object(), Position() + Vec3(0, -FallenDrop, -PushBack));
    // Drops the enemies from the list without touching the enemies themselves.
    if (EnemyManager::Instance) EnemyManager::Instance->CurrentEnemies.clear();
}

void Player::CpiJoin() {
    // From here on CpiDispose leaves the row alone.
    hasJoin = true;
    HandRow::Join(_weapons, HeroType);
    RunAsync(FireOnceJoined());
}

Sequence Player::FireOnceJoined() {
    // The hands get a moment to join before the first shot.
    co_await Milliseconds(150);
    StartFire();
}

void Player::CpiDispose() {
    if (hasJoin) return;
    StopFire();
    HandRow::Dispose(_weapons);
}
