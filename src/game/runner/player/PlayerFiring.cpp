/*
 * Fires the row's volleys and turns a press on the boss into the last one. StartFire runs Fire for
 * the whole row or, in a city battle, one FireWeaponCoroutine for each hand, and an ordinary round
 * ends by starting the next. OnFrame aims while the pointer is held and releases the boss volley
 * when it is let go. That volley spends its shots one at a time and ends in FinishBossFight, which
 * switches the game to Win. `bossHitPos` carries the aim between these steps.
 */
#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/HandRow.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr int MarketingArmyChild = 6;

void WatchBossFromAfar() {
    const Ref<VirtualCamera> camera = CameraManager::Instance().FinishBossZoomOutCam;
    if (!camera || !VoxelBoss::instance) return;
    camera->follow = VoxelBoss::instance->Object();
    camera->Object().SetActive(true);
}

}  // namespace

void Player::StartFire() {
    if (!GameManager::Instance().IsIdleScene) {
        _fireCoroutine = Run(Fire(1, false));
        return;
    }
    for (const Ref<Hand>& hand : _weapons) Run(FireWeaponCoroutine(hand, false, 1, false));
}

void Player::StopFire() {
    _fireCoroutine.Stop();
    IdleAnim();
    if (PetManager && PetManager->CurrentInGamePet) PetManager->CurrentInGamePet->StopFire();
}

Sequence Player::Fire(int fireCount, bool bossFire) {
    if (!IsAnyFeverModeOn()) {
        // Copied because the loop overwrites `bossHitPos` with each shot's own point.
        const Vec3 aimed = bossHitPos;
        int volleyShot = 0;
        if (bossFire) bossShotsLeft = WeaponCount() * fireCount;
        for (int i = 0; i < WeaponCount(); ++i) {
            for (int shot = 0; shot < fireCount; ++shot) {
                Hand& hand = *_weapons[i];
                // The shot number runs on across the hands, so a second hand carries on round the
                // ring instead of repeating the first one's points.
                if (bossFire) bossHitPos = VolleyPoint(aimed, volleyShot++);
                if (!GameManager::Instance().IsIdleScene || hand.HasHealth()) hand.Fire(FireRate(), i % 2 == 0);
                // Ordinary shots all leave in the same frame; only boss shots wait for one
                // another.
                if (!bossFire) continue;
                --bossShotsLeft;
                WatchBossFromAfar();
                co_await Seconds(FireRate());
            }
        }
    }
    if (bossFire) {
        co_await FinishBossFight();
    } else {
        co_await Seconds(FireRate());
        // Fever skips the shots but not these rounds, so firing resumes by itself once fever ends.
        // Starting anew also renews `_fireCoroutine`, which StopFire needs to reach the current
        // round.
        StartFire();
    }
}

Sequence Player::FireWeaponCoroutine(Ref<Hand> weapon, bool /*isRightHand*/, int fireCount, bool bossFire) {
    // Checked at the start of each round, so a hand's chain ends by itself once the hand is gone,
    // the row is empty or the city scene is left.
    if (_weapons.empty() || !weapon || !GameManager::Instance().IsIdleScene) co_return;

    if (!IsAnyFeverModeOn()) {
        for (int shot = 0; shot < fireCount; ++shot) {
            if (weapon->HasHealth()) weapon->Fire(IdleFireRate(*weapon), false);
            if (!bossFire) continue;
            WatchBossFromAfar();
            co_await Seconds(IdleFireRate(*weapon));
        }
    }
    if (bossFire) {
        co_await FinishBossFight();
    } else {
        co_await Seconds(IdleFireRate(*weapon));
        Run(FireWeaponCoroutine(weapon, false, 1, false));
    }
}

void Player::StopAllIdleHandFireCoroutines() {
    for (const SequenceHandle& sequence : IdleHandFireCoroutines) sequence.Stop();
    IdleHandFireCoroutines.clear();
}

// With a floor of 0.4, an interval of 1.1 gives 1 shot, 0.75 gives 3 and 0.4 gives 5; 1.45 would
// give -1, which the max turns into 1.
int Player::BossVolleySize() const {
    // Bad gates can make the row slower than it starts out, and it must still get its shot.
    return std::max(1, RoundToInt((1 - (FireRate() - _minFireRate) / (SlowestFireRate - _minFireRate)) * 4 + 1));
}

Sequence Player::FinishBossFight() {
    co_await Seconds(4);
    SetActive(CameraManager::Instance().FinishBossCam, false);
    handRotationFollower->SetEnabled(false);
    handRotationFollower->_lookAtPoint = {0, 0, 100};
    GameManager::Instance().SwitchState(GameStateName::Win);
    SoundManager::Play(&SoundManager::GameOverState);

    co_await Seconds(1);
    if (BossManager::instance) BossManager::instance->CurrentBoss->Disable();
}

Vec3 Player::VolleyPoint(Vec3 aimed, int shot) const {
    constexpr float Spread = 4;  // In the world: most of the radius of one bite.
    constexpr float GoldenAngle = 137.5f;
    // AimAtBoss stores a zero vector when its ray misses, so a point at the origin means no
    // target.
    const bool aimedAtNothing = Length(aimed) < 0.00001f || !std::isfinite(aimed.z);
    if (shot == 0 || aimedAtNothing || CpiManager::Instance().CpiModeActive) return aimed;

    const Vec3 from = Object().Position();
    const Vec3 ahead = Normalized(aimed - from);
    const Vec3 side = Normalized(glm::cross(axis::Up, ahead)), up = glm::cross(ahead, side);
    // Shot 1 is aimed 2.4 out at 137.5 degrees and shot 2 is aimed 4 out at 275, so neighbours in
    // the count fall far apart.
    const float angle = Radians(GoldenAngle * float(shot)), radius = Spread * (shot % 2 == 0 ? 1 : 0.6f);
    const Vec3 around = aimed + (side * std::cos(angle) + up * std::sin(angle)) * radius;
    // Off an edge of the boss, the shot goes down the line of the first, to whatever is left there.
    for (const Vec3& target : {around, aimed}) {
        if (const auto hit = Physics::Raycast({from, Normalized(target - from)}, Infinity, layermask))
            return hit->point;
    }
    return aimed;
}

void Player::OnFrame() {
    // Latched at the press alone, so a finger already down when aiming opens has to lift and press
    // again.
    if (Input::PointerPressed()) mouseWasDown = !canAim;
    if (Input::PointerHeld() && reachedBoss && canAim && !mouseWasDown) AimAtBoss();
    // Runs after the aiming, so an enabled follower has the last word on the target.
    if (handRotationFollower && handRotationFollower->IsEnabled()) bossHitPos = handRotationFollower->_lookAtPoint;
    if (Input::PointerReleased() && canAim) ReleaseBossVolley();
}

void Player::AimAtBoss() {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), Infinity, layermask);
    bossHitPos = hit ? hit->point : Vec3();
    if (hit) HandRow::TurnTowards(Object().Child(0), bossHitPos);
    if (CpiSettings::instance && CpiSettings::instance->inputCont) {
        HandRow::TurnTowards(Object().Child(MarketingArmyChild), bossHitPos);
    }

    const Ref<DebugSphere> marker = DebugSphere::instance;
    if (!marker || marker->TargetUIImage()->Object().IsActiveSelf()) return;
    marker->ShowSights(true);
    if (const Ref<VirtualCamera> zoom = CameraManager::Instance().FinishBossZoomCam) {
        zoom->follow = zoom->lookAt = marker->Object();
    }
    // ReleaseBossVolley takes the hidden road as its sign that aiming took place.
    SetActive(FinishRoad::instance, false);
    if (PetManager) SetActive(PetManager->CurrentInGamePet, false);
}

void Player::ReleaseBossVolley() {
    // Aiming hides the road, so while it shows nothing has been aimed at.
    const bool hasAimed = FinishRoad::instance && !FinishRoad::instance->Object().IsActiveSelf();
    const Ref<DebugSphere> marker = DebugSphere::instance;
    if (!hasAimed || !marker || !marker->Sprite()->Object().IsActiveSelf()) return;

    // OnFrame releases only while `canAim` holds, so clearing it keeps a second release from
    // firing another volley.
    canAim = false;
    SetActive(marker->Sprite(), false);
    Run(Fire(BossVolleySize(), true));
    marker->ShowSights(false);
}
