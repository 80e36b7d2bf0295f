#pragma once

#include "engine/Core.h"
#include "engine/ui/Pointer.h"

class SpiderBotArmy;

/// Steers the spider-bot army sideways with a drag anywhere on the screen, and leans it the way it goes.
class SpiderBotInputController : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<SpiderBotArmy> player;
    engine::Ref<engine::SceneObject> playerTransform;
    float leftMovementLimit = -1.75f;
    float rightMovementLimit = 1.75f;
    float movementSensitivity = 100;  ///< Pixels of drag for one unit sideways.

    bool TakesDrag(engine::Vec2 /*direction*/) const override { return true; }
    void OnDragStart(const engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnDragEnd(const engine::PointerEvent& event) override;
};
