/*
 * Makes one steering value a frame from the pointer's movement, falling back to the keys on an
 * axis without any. `DragScale` sets how many pixels count as full steering.
 */
#include "game/core/motion/InputManager.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"

using namespace engine;

void InputManager::OnFrame() {
    const Vec2 drag = TakeDrag();
    const float arrows = ArrowSteering();
    TouchX = drag.x != 0 ? Clamp(drag.x / SensitivityX, -1, 1) : arrows;
    TouchY = drag.y != 0 ? Clamp(drag.y / SensitivityY, -1, 1) : Input::VerticalAxis();
}

float InputManager::ArrowSteering() {
    const float held = Input::HorizontalAxis();
    if (Input::KeyPressed(Key::Left) || Input::KeyPressed(Key::Right)) {
        _nudgeLeft = NudgeSeconds;
        _nudgeSide = Input::KeyPressed(Key::Right) ? 1.0f : -1.0f;
    }
    if (_nudgeLeft <= 0) return held * HeldSteering;
    // The nudge's last frame gives it only what is left of it, so that a tap steps the same at any frame rate.
    const float share = Clamp01(_nudgeLeft / Time::Delta());
    // With 0.1 seconds and frames of 0.03, three frames steer fully and the fourth, with 0.01
    // left, by a third.
    _nudgeLeft -= Time::Delta();
    return _nudgeSide * share + held * HeldSteering * (1 - share);
}

Vec2 InputManager::TakeDrag() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        _startingPosition = pointer;
        _isPressed = true;
    }
    if (Input::PointerReleased()) _isPressed = false;
    // The start moves up to the pointer every frame, so this is one frame's movement, and zero on
    // the frame of the press.
    return _isPressed ? pointer - std::exchange(_startingPosition, pointer) : Vec2(0);
}

void DragScale::OnFrame() {
    InputManager& input = *Get<InputManager>();
    // On a screen 1000 pixels wide at 50 frames a second, 2 * 1000 * 0.02 gives 40 pixels.
    input.SensitivityX = input.SensitivityY = FullSpeed * Screen::Width() * Time::UnscaledDelta();
}
