/*
 * A release passes the held state on to the click after it, so only an accepted press clicks.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerUp(const PointerEvent&) {
    _wasHeld = _isHeld;
    _isHeld = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_wasHeld) Click();
}

void Button::Click() {
    if (!IsInteractable()) return;
    OnClick();
    onClick.Raise();
}

}  // namespace engine
