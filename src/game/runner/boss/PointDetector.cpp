/*
 * While the row stands at the boss and the pointer is held, casts a ray through it, moves the
 * marker towards the hit and tells the listeners.
 */
#include "game/runner/boss/PointDetector.h"

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void PointDetector::OnFrame() {
    constexpr float Reach = 500, CatchUpPerSecond = 5;
    if (!GameManager::Instance().Player->reachedBoss || !Input::PointerHeld()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, Reach, RaycastLayerMask);
    if (!hit) return;

    // A frame of 0.02 seconds closes a tenth of the gap; marketing mode jumps straight to the hit.
    const float share = CpiManager::Instance().CpiModeActive ? 1 : CatchUpPerSecond * Time::Delta();
    _debugSphere->SetPosition(Lerp(_debugSphere->Position(), hit->point, share));
    // Raised after the move, so listeners follow the eased marker and not the raw hit.
    OnClick.Raise(_debugSphere->Position());
    OnClickWall.Raise(hit->normal);
}
