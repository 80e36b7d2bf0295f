#include "game/runner/boss/DebugSphere.h"

#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/flow/CameraManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/PointDetector.h"
#include "game/runner/boss/VoxelBoss.h"

using namespace engine;

void DebugSphere::ShowSights(bool shown) {
    SetActive(_targetUIImage, shown);
    SetActive(CameraManager::Instance().FinishBossZoomCam, shown);
    SetActive(_crosshairHolder, shown);
    SetActive(_blackCircle, shown);
}

void DebugSphere::RotateSprite(Vec3 direction) {
    Object().SetRotation(FromToRotation(axis::Back, direction));
}

void DebugSphere::OnEnable() {
    PointDetector::OnClickWall.Join(this, &DebugSphere::RotateSprite);
    if (!_watch.IsRunning()) _watch = Run(WatchMovement());
}

void DebugSphere::OnDisable() {
    PointDetector::OnClickWall.Leave(this);
}

Sequence DebugSphere::WatchMovement() {
    for (;;) {
        _lastPos = Position();
        co_await NextFrame();
        _currentPos = Position();
        _diff = glm::dot(_currentPos - _lastPos, _currentPos - _lastPos);
    }
}

void DebugSphere::OnLateFrame() {
    if (_diff > 0) {
        if (Sleep) SetSleep(false);
    } else if (!Sleep) {
        _timer += Time::Delta();
        if (_timer > SleepTime) {
            _timer = 0;
            SetSleep(true);
        }
    }

    if (CpiManager::Instance().CpiModeActive) return;
    // A fixed top stopped short of the heads of bosses this tall, and held the aim in the air under their chins,
    // where a shot meets nothing or flies down a hole that earlier ones bored.
    const Ref<VoxelBoss> boss = VoxelBoss::instance;
    const float top = std::max(35.0f, boss ? boss->Position().y + boss->height : 0);
    Object().SetPosition(glm::clamp(Position(), Vec3(-25, -20, -Infinity), Vec3(25, top, Infinity)));
}

void DebugSphere::SetSleep(bool sleep) {
    Sleep = sleep;
    tween::Fade(*_sprite, sleep ? 0 : 1, FadeTime);
}
