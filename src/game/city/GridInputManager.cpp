/*
 * Casts the pointer onto the city's floor and raises events for presses and Escape.
 */
#include "game/city/GridInputManager.h"

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Pointer.h"

using namespace engine;

bool GridInputManager::IsPointerOverUI() {
    return IsPointerOverInterface();
}

Vec3 GridInputManager::GetSelectedMapPosition(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return lastPosition;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Tested first and without a distance limit, so an excluded collider anywhere along the ray,
    // even beyond the floor, keeps the last point.
    if (Physics::Raycast(ray, Infinity, excludedLayerMask)) return lastPosition;
    if (const std::optional<RaycastHit> hit = Physics::Raycast(ray, Infinity, placementLayerMask))
        lastPosition = hit->point;
    return lastPosition;
}

void GridInputManager::OnFrame() {
    if (Input::PointerPressed()) OnClicked.Raise();
    if (Input::KeyPressed(Key::Escape)) OnExit.Raise();
}
