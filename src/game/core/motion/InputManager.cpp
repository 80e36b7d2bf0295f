#include "game/core/motion/InputManager.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"

using namespace engine;

void InputManager::OnFrame() {
    const Vec2 drag = TakeDrag();
    TouchX = drag.x != 0 ? Clamp(drag.x / SensitivityX, -1, 1) : Input::HorizontalAxis();
    TouchY = drag.y != 0 ? Clamp(drag.y / SensitivityY, -1, 1) : Input::VerticalAxis();
}

Vec2 InputManager::TakeDrag() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        _startingPosition = pointer;
        _isPressed = true;
    }
    if (Input::PointerReleased()) _isPressed = false;
    return _isPressed ? pointer - std::exchange(_startingPosition, pointer) : Vec2(0);
}

void DragScale::OnFrame() {
    InputManager& input = *Get<InputManager>();
    input.SensitivityX = input.SensitivityY = FullSpeed * Screen::Width() * Time::UnscaledDelta();
}
