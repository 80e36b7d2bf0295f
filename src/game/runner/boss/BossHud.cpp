#include "game/runner/boss/BossHud.h"

#include "engine/Ui.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

/// From 1 for a whole boss to 0 at its fall.
float Health() {
    return 1 - BossManager::instance->DefeatShare();
}

/// Whether the finish view has given way to one framed for the boss. The title bar is taller than the level's, and
/// over the finish view it would cover the boss's face.
bool BossInView() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraBrain> brain = camera ? camera->Get<CameraBrain>() : nullptr;
    return !brain || (!brain->IsBlending() && brain->Live() != CameraManager::Instance()._finishCam);
}

}  // namespace

void BossHud::OnLateFrame() {
    const Player& player = *GameManager::Instance().Player;
    const bool aiming = DebugSphere::instance->TargetUIImage()->Object().IsActiveSelf();
    ShowBar(player.reachedBoss && ((_healthBar && _healthBar->IsActiveSelf()) || BossInView()));
    // A finger still down from steering does not aim until it is lifted, which the player must be told.
    const bool waiting = player.reachedBoss && player.canAim && !aiming;
    const bool heldFromTheRun = player.mouseWasDown && Input::PointerHeld();
    // One thing to do at a time: lift, hold, let go.
    _holdHint->SetActive(waiting && !heldFromTheRun);
    _letGoHint->SetActive(waiting && heldFromTheRun);
    _releaseHint->SetActive(aiming);
    // The one release fires the whole volley, one shot after another, which the player is told before letting go.
    if (aiming) {
        const int shots = player.BossVolleySize() * player.WeaponCount();
        if (std::exchange(_volleyShots, shots) != shots)
            _releaseText->text = fmt::format("LET GO TO FIRE {} {}", shots, shots == 1 ? "SHOT" : "SHOTS");
    }
    _defeatBanner->SetActive(player.reachedBoss && BossManager::instance->CurrentBoss->isBossDefeated);
    FollowVolley(player, aiming);
    Nudge(_holdHint->IsActiveSelf() && !Input::PointerHeld());
    if (player.reachedBoss) ShowHealth(Health());
    if (aiming) {
        const Vec2 onScreen = Camera::Main()->WorldToViewportPoint(DebugSphere::instance->Position());
        _sights->SetAnchoredPosition((onScreen - 0.5f) * Get<UiRect>()->Size());
    }
}

void BossHud::FollowVolley(const Player& row, bool aiming) {
    // The last bullets are still on their way when the last shot has gone.
    constexpr float LandingSeconds = 0.8f;
    if (!row.reachedBoss) _aimed = false;
    if (aiming) _aimed = true;
    const bool fired = _aimed && !aiming && !row.canAim;
    _sinceLastShot = fired && row.bossShotsLeft == 0 ? _sinceLastShot + Time::Delta() : 0;

    // Counted up, as they go on their own: what is left to fire would read as shots still the player's to take.
    const int gone = _volleyShots - row.bossShotsLeft;
    _shotsLeft->Object().SetActive(fired && row.bossShotsLeft > 0 && gone > 0);
    if (fired && gone > 0) _shotsLeft->text = fmt::format("SHOT {} OF {}", gone, _volleyShots);
    const bool told = _sinceLastShot >= LandingSeconds && !BossManager::instance->CurrentBoss->isBossDefeated;
    _resultBanner->SetActive(told);
    if (const int down = BossManager::instance->PercentDown(); told && down != _toldDown) {
        _toldDown = down;
        _result->text = BossManager::instance->ResultLine("\n");
    }
}

void BossHud::Nudge(bool waiting) {
    constexpr float NudgeAfterSeconds = 3, TapSeconds = 0.35f, TapDepth = 22;
    _waited = waiting ? _waited + Time::Delta() : 0;
    if (_waited < NudgeAfterSeconds) {
        if (_tap.IsActive()) {
            _tap.Kill();
            _holdFinger->SetLocalPosition(_fingerHome);
        }
        return;
    }
    if (_tap.IsActive()) return;
    _fingerHome = _holdFinger->LocalPosition();
    _tap = tween::MoveLocalY(*_holdFinger, _fingerHome.y - TapDepth, TapSeconds)
               .Eased(Ease::InOutQuad)
               .Looped(Tween::Forever, Loop::Yoyo);
}

void BossHud::ShowBar(bool shown) {
    if (!_healthBar || _healthBar->IsActiveSelf() == shown) return;
    _healthBar->SetActive(shown);
    SetActive(_progressBar, !shown);
    if (!shown) return;
    _title->text = BossManager::instance->CurrentBoss->title;
    _lostHealth->fill = Health();
}

void BossHud::ShowHealth(float share) {
    constexpr float DrainPerSecond = 0.12f;
    _health->fill = share;
    _lostHealth->fill = std::max(share, _lostHealth->fill - DrainPerSecond * Time::Delta());
    // What is left before it falls, which with the win screen's share down makes a whole.
    const int percent = 100 - BossManager::instance->PercentDown();
    if (std::exchange(_shownPercent, percent) != percent) _healthText->text = fmt::format("{}%", percent);
}
