#pragma once

#include "game/core/flow/Singleton.h"

namespace KorvelEngine::Scripts::Managers {

/// Turns this frame's drag, or failing that the arrow keys, into a steering value.
class InputManager : public Singleton<InputManager> {
public:
    float TouchX = 0, TouchY = 0;                ///< From -1 to 1.
    float SensitivityX = 20, SensitivityY = 20;  ///< The pixels of drag within one frame that give 1.
    /// Seconds of full steering that a press of Left or Right gives, held or not, so that a tap is a step aside and
    /// not the one frame that a key is down.
    float NudgeSeconds = 0.1f;
    float HeldSteering = 0.25f;  ///< The steering while Left or Right stays down after its nudge.

private:
    void OnFrame() override;
    engine::Vec2 TakeDrag();
    float ArrowSteering();

    bool _isPressed = false;
    engine::Vec2 _startingPosition{};
    float _nudgeLeft = 0;  ///< Seconds.
    float _nudgeSide = 0;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::InputManager;

/// Keeps the sensitivities of the `InputManager` after it on its object in step with the screen and the frame rate,
/// so that the same swipe steers equally far on every device.
class DragScale : public engine::Component {
public:
    float FullSpeed = 2;  ///< The drag that gives 1, in screen widths a second.

private:
    void OnFrame() override;
};
