#include "game/runner/boss/DebugSphere.h"

#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/flow/CameraManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/PointDetector.h"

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

    constexpr Vec3 Lowest{-25, -20, -Infinity}, Highest{25, 35, Infinity};
    if (!CpiManager::Instance().CpiModeActive) Object().SetPosition(glm::clamp(Position(), Lowest, Highest));
}

void DebugSphere::SetSleep(bool sleep) {
    Sleep = sleep;
    tween::Fade(*_sprite, sleep ? 0 : 1, FadeTime);
}
