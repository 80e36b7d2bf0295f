/*
 * Turns drag events into a clamped sideways position and a lean, and flags the drag on the army,
 * which blends back to facing ahead only while that flag is clear.
 */
#include "game/marketing/SpiderBotInputController.h"

#include "game/marketing/SpiderBotArmy.h"

using namespace engine;

namespace {
constexpr float LeanRate = 5;  ///< Of the blend towards the lean, per second.
constexpr float LeanDegrees = 30;
}  // namespace

void SpiderBotInputController::OnDrag(const PointerEvent& event) {
    player->isDragging = true;
    SceneObject& steered = *playerTransform;
    Vec3 at = steered.LocalPosition();
    // At a sensitivity of 100, a drag of 50 pixels moves it 0.5 units.
    at.x = std::clamp(at.x + event.delta.x / movementSensitivity, leftMovementLimit, rightMovementLimit);
    steered.SetLocalPosition(at);

    const bool still = event.delta.x == 0 && event.delta.y == 0;
    // A purely vertical drag leans to the positive side.
    const Quat lean = still ? Quat{} : Euler(0, event.delta.x >= 0 ? LeanDegrees : -LeanDegrees, 0);
    steered.SetLocalRotation(Slerp(steered.LocalRotation(), lean, Time::Delta() * LeanRate));
}

void SpiderBotInputController::OnDragEnd(const PointerEvent& /*event*/) {
    player->isDragging = false;
}
