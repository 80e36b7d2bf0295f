/*
 * Each frame turns the held pointer into an aim point and, on release, starts one kind of volley.
 * StartFire and BulletCamChange run as sequences that share Shoot, AimPoint and Follow, so bullets
 * are pooled, readied and aimed alike. The last round of shots may slow time and take the camera
 * with it. BulletCamChange then launches the rockets and gives the camera back to the row, while
 * the time scale waits for RestoreTimeScale.
 */
#include "game/marketing/CpiSettings.h"

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/BulletArmy.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/runner/bullets/Bullet.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float AimReach = 500, AimScatter = 2, ShotRange = 50, RocketRise = 5;

/// Readies a bullet as every shot of the volley is readied, wherever it came from.
void Ready(Bullet& bullet, Ref<SceneObject> firePoint) {
    // The same steps serve pooled bullets and the launcher's own rockets. The fire point is
    // optional, and rockets come without one.
    bullet.SetCanReturn(true);
    if (firePoint) bullet.SetFirePoint(firePoint);
    bullet.PassDelayAndRange(1, ShotRange);
    bullet.SetSplitData(-1, {}, 0, {});
    bullet.InitalizeBullet(ShotRange);
    bullet.PreFire();
}

}  // namespace

void CpiSettings::OnEnable() {
    EventManager::OnClickStart.Join(this, &CpiSettings::RestoreTimeScale);
}

void CpiSettings::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}

void CpiSettings::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const Player& row = *GameManager::Instance().Player;

    if (Input::PointerHeld() && row.reachedBoss) {
        // A ray that misses leaves the last point in place, so letting go after sliding off a part
        // still aims where the pointer last met one.
        if (const auto hit = Physics::Raycast(ray, AimReach, RaycastLayerMask)) {
            _aimed = hit->point;
            if (showDebugCrosshair) {
                SetActive(_debugSphere, true);
                if (_debugSphere) _debugSphere->SetPosition(hit->point);
                SetActive(scopeCam, true);
            }
            SetActive(taptoShootObj, false);
        }
    }

    if (!Input::PointerReleased() || !player || !player->reachedBoss) return;
    SetActive(_debugSphere, false);
    SetActive(taptoShootObj, false);
    // The order settles which volley wins when a scene sets several: the bullet army goes before
    // the mixed row, and the bot army's function is reached only when inputCont is set and neither
    // of those is.
    if (bulletArmy) {
        bulletArmy->Charge(AimPoint());
    } else if (mixedHeroArmy) {
        Run(StartFire());
    } else if (!inputCont) {
        Run(BulletCamChange());
    } else if (botArmyFire) {
        botArmyFire();
    }
}

Vec3 CpiSettings::AimPoint() const {
    // The row's own aim looks far down the road once it has crossed the finish, which no shot should follow.
    Vec3 aimed = player->bossHitPos;
    const Ref<Boss> boss = Boss::instance;
    if (_aimed) {
        aimed = *_aimed;
    } else if (boss && !boss->bodyColliders.empty()) {
        // The index is held to the last part: with three colliders, a bodyIndex of 3 still aims at
        // collider 2.
        aimed = boss->bodyColliders[std::min(boss->bodyIndex, int(boss->bodyColliders.size()) - 1)]->Position();
    }
    // Drawn anew at each call, so shots of one volley spread by up to 2 units in x and y, while
    // the depth stays exact.
    return aimed + Vec3(Random::Range(-AimScatter, AimScatter), Random::Range(-AimScatter, AimScatter), 0);
}

Bullet& CpiSettings::Shoot(Hand& hand) {
    const Ref<SceneObject> firePoint = hand.FirePoint();
    const Vec3 from = firePoint ? firePoint->Position() : hand.Position();
    Bullet& bullet = *LevelManager::Instance().GetOrAddPool(hand.Bullet()->Object()).Get(from).Get<Bullet>();
    Ready(bullet, firePoint);
    return bullet;
}

void CpiSettings::Follow(Bullet& bullet) {
    // Without followBulletCam neither the time scale nor the camera is touched.
    if (!followBulletCam) return;
    Time::SetScale(FollowedTimeScale);
    if (vcam) vcam->follow = bullet.Object();
}

Sequence CpiSettings::StartFire() {
    SetActive(scopeCam, false);
    // The same pause comes before the first volley and between volleys, so the three leave 0.25,
    // 0.5 and 0.75 seconds after the start.
    co_await Seconds(ShotSeconds);
    for (int volley = 0; volley < Shots; ++volley) {
        for (const Ref<Hand>& hand : player->Weapons()) {
            Bullet& bullet = Shoot(*hand);
            bullet.Object().SetLocalScale(1);
            bullet.FireBoss(AimPoint());
            // Every hand of the last volley passes its bullet here, so the camera ends up on that
            // of the last hand.
            if (volley == Shots - 1) Follow(bullet);
        }
        if (volley < Shots - 1) co_await Seconds(ShotSeconds);
    }
}

Sequence CpiSettings::BulletCamChange() {
    SetActive(scopeCam, false);
    co_await Seconds(ShotSeconds);
    for (int shot = 0; shot < Shots; ++shot) {
        // Looked up again for each shot, since the row may change during the pauses. This hand is
        // also the fallback when finishLineHand finds no weapons in the row.
        Ref<Hand> hand = player->GetInChildren<Hand>();
        if (finishLineHand) {
            if (player->WeaponCount() < 2) {
                Log::Warning("CpiSettings: the finish line's hand is the second of the row, which has only {}",
                             player->WeaponCount());
                hand = player->WeaponCount() > 0 ? player->GetFirstWeapon() : hand;
            } else {
                hand = player->Weapons()[1];
            }
            if (hand) hand->AnimateHand();
        }
        // Ends only the shots: the rockets and the camera's return below still run.
        if (!hand) break;
        Bullet& bullet = Shoot(*hand);
        if (bulletArmy) bulletArmy->DecreaseWidth(1);
        bullet.FireBoss(AimPoint() + bulletOffset);
        if (shot == Shots - 1) Follow(bullet);
        if (shot < Shots - 1) co_await Seconds(ShotSeconds);
    }

    // Launched before the wait, so the rockets leave right after the last shot and the camera
    // turns back 4 seconds later.
    LaunchRockets();
    co_await Seconds(CameraBackSeconds);
    if (vcam) vcam->follow = player->Object();
}

void CpiSettings::LaunchRockets() {
    const Ref<SpiderBossHand> launcher = player->GetInChildren<SpiderBossHand>();
    if (!launcher || !launcher->shootRocket) return;
    launcher->DisableRockets();

    const bool atBoss = CpiManager::Instance().CpiModeActive && player->reachedBoss;
    for (const Ref<SceneObject>& point : {launcher->rocketShootPoint1, launcher->rocketShootPoint2}) {
        // A rocket that an earlier volley sent is gone from its point.
        const Ref<Bullet> rocket = point ? point->GetInChildren<Bullet>(Inactive::Include) : Ref<Bullet>();
        if (!rocket) continue;
        // Detached, so that the rocket no longer moves with the launcher and a later volley does
        // not find it again. The scale is set after the detach, when local scale is also world
        // scale.
        rocket->Object().SetActive(true).SetParent({}).SetLocalScale(1);
        Ready(*rocket, {});
        if (!atBoss) {
            rocket->Fire();
            continue;
        }
        // Rockets take the row's own hit point, without the scatter and the pointer's aim that
        // AimPoint adds.
        const Vec3 aimed = player->bossHitPos;
        if (!std::isfinite(aimed.z)) {
            rocket->Fire();  // Nothing aimed at yet: the row looks straight ahead.
            continue;
        }
        // A point practically at the origin is passed as zero, without the offset. Otherwise the
        // offset goes along z: (0, 2, 40) becomes (0, 2, 45).
        rocket->FireBossRocket(glm::dot(aimed, aimed) < 1e-10f ? Vec3() : aimed + Vec3(0, 0, RocketRise));
    }
}
