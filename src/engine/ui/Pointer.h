#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  ///< Since the last frame.
};

/// A second base for components that want to hear of the pointer. A press goes to the handlers on the nearest object
/// that has any, from the topmost thing under the pointer upwards. A handler's own `UiRect` catches presses too.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever it ends, and also when a scroll list takes it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if that was over the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// Whether it takes a drag that has set out in this direction, on it or on a descendant.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDragStart(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~PointerHandler() = default;
};

/// What buttons, sliders and the like share. One that is not interactable still blocks taps; a disabled one lets them
/// pass to its parents.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;

    /// Its own switch and those of the groups it is in.
    bool IsInteractable() const;
};

/// The topmost interface object that catches taps at a screen point.
Ref<SceneObject> InterfaceObjectAt(Vec2 screenPoint);
/// Also in the frame of a release that was over the interface or ended a press on it, so that the world behind a button
/// that hid itself on its click does not take the release as well.
bool IsPointerOverInterface();

}  // namespace engine
