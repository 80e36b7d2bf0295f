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
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr int MarketingArmyChild = 6;

void TurnTowards(SceneObject& object, Vec3 point) {
    tween::RotateTo(object, LookRotation(point - object.Position()), 0.1f);
}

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
        for (int i = 0; i < WeaponCount(); ++i) {
            for (int shot = 0; shot < fireCount; ++shot) {
                Hand& hand = *_weapons[i];
                if (!GameManager::Instance().IsIdleScene || hand.HasHealth()) hand.Fire(FireRate(), i % 2 == 0);
                if (!bossFire) continue;
                WatchBossFromAfar();
                co_await Seconds(FireRate());
            }
        }
    }
    if (bossFire) {
        co_await FinishBossFight();
    } else {
        co_await Seconds(FireRate());
        StartFire();
    }
}

Sequence Player::FireWeaponCoroutine(Ref<Hand> weapon, bool /*isRightHand*/, int fireCount, bool bossFire) {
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

void Player::OnFrame() {
    if (Input::PointerPressed()) mouseWasDown = !canAim;
    if (Input::PointerHeld() && reachedBoss && canAim && !mouseWasDown) AimAtBoss();
    if (handRotationFollower && handRotationFollower->IsEnabled()) bossHitPos = handRotationFollower->_lookAtPoint;
    if (Input::PointerReleased() && canAim) ReleaseBossVolley();
}

void Player::AimAtBoss() {
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), Infinity, layermask);
    bossHitPos = hit ? hit->point : Vec3();
    if (hit) TurnTowards(Object().Child(0), bossHitPos);
    if (CpiSettings::instance && CpiSettings::instance->inputCont) {
        TurnTowards(Object().Child(MarketingArmyChild), bossHitPos);
    }

    const Ref<DebugSphere> marker = DebugSphere::instance;
    if (!marker || marker->TargetUIImage()->Object().IsActiveSelf()) return;
    marker->ShowSights(true);
    if (const Ref<VirtualCamera> zoom = CameraManager::Instance().FinishBossZoomCam) {
        zoom->follow = zoom->lookAt = marker->Object();
    }
    SetActive(FinishRoad::instance, false);
    if (PetManager) SetActive(PetManager->CurrentInGamePet, false);
}

void Player::ReleaseBossVolley() {
    // Aiming hides the road, so while it shows nothing has been aimed at.
    const bool hasAimed = FinishRoad::instance && !FinishRoad::instance->Object().IsActiveSelf();
    const Ref<DebugSphere> marker = DebugSphere::instance;
    if (!hasAimed || !marker || !marker->Sprite()->Object().IsActiveSelf()) return;

    canAim = false;
    SetActive(marker->Sprite(), false);
    Run(Fire(BossVolleySize(), true));
    marker->ShowSights(false);
}
