#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/render/surfaces/Sprite.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// Clicks when it is pressed and then released. How it looks meanwhile is only painted: nothing is moved or tinted.
class Button : public Control {
public:
    Event<> onClick;

    float sinkDepth = 3;   ///< How far it and its children drop while it is held.
    Sprite pressedSprite;  ///< If given, its own image shows this instead of dropping.
    bool greysOut = true;  ///< It loses its colour while its own `interactable` is off.

    bool IsHeld() const { return _isHeld; }
    /// Does what a tap on it does, when it takes taps; for a key that stands in for one.
    void Click();

private:
    void OnPointerDown(const PointerEvent&) override { _isHeld = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override { _isHeld = false; }
    /// Runs before the listeners.
    virtual void OnClick() {}

    Transient<bool> _isHeld, _wasHeld;
};

}  // namespace engine
