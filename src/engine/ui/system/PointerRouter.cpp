/*
 * Follows one pointer gesture from frame to frame and tells the handlers under it what happens.
 * Route refreshes the event, then runs at most one of Press, Hold and Release, which hand the
 * gesture on through `_hit`, `_pressed` and `_dragged`. Receivers are found by climbing from the
 * topmost object under the pointer, and Send calls their handlers. A press that finds no interface
 * object goes on to the world's colliders.
 */
#include "engine/ui/system/PointerRouter.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"

namespace engine {
namespace {

constexpr float DragThreshold = 0.02f;  // Of the screen's width: a thumb wobbles that much in a tap.

PointerHandler* HandlerAt(const SceneObject& object, int index) {
    Component& component = object.ComponentAt(index);
    // A disabled handler counts as absent, so the searches climb past it.
    return component.IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

Ref<SceneObject> NearestWithHandler(Ref<SceneObject> object, auto&& suits) {
    for (; object; object = object->Parent()) {
        for (int i = 0; i < object->ComponentCount(); ++i) {
            if (const PointerHandler* handler = HandlerAt(*object, i); handler && suits(*handler)) return object;
        }
    }
    return {};
}

Ref<SceneObject> NearestTakingDrag(Ref<SceneObject> object, Vec2 direction) {
    return NearestWithHandler(object, [&](const PointerHandler& handler) { return handler.TakesDrag(direction); });
}

// The argument's type comes from the method alone, so `_event` converts to whatever that method
// takes.
template <class Argument>
void Send(Ref<SceneObject> object, void (PointerHandler::*call)(Argument), std::type_identity_t<Argument> argument) {
    // The object and its count are looked at again at each step, as a handler may change or
    // destroy either.
    for (int i = 0; object && i < object->ComponentCount(); ++i) {
        if (PointerHandler* handler = HandlerAt(*object, i))
            Contain(&object->ComponentAt(i), [&] { (handler->*call)(argument); });
    }
}

/// A press that the interface left goes to the world: to the components on the object of the first collider that the
/// main camera sees under the pointer. Only the collider's own object hears it, not the body's or a parent's.
void PressCollider(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(point));
    if (!hit) return;
    Component::SendColliderPressed(hit->collider->Object());
}

}  // namespace

Ref<SceneObject> PointerRouter::ReceiverOf(Ref<SceneObject> hit) {
    return NearestWithHandler(hit, [](const PointerHandler&) { return true; });
}

void PointerRouter::Route() {
    _event.position = Input::PointerPosition();
    _event.delta = Input::PointerDelta();
    const Input::PointerState pointer = Input::InterfacePointer();
    if (pointer.pressed)
        Press();
    else if (pointer.held)
        Hold();
    else if (pointer.released)
        Release(true);

    if (Input::Wheel() != 0) {
        const Ref<SceneObject> under = InterfaceObjectAt(_event.position);
        // An ancestor that takes upright drags wins over a nearer one that only takes sideways
        // ones. With neither, Send gets an empty object and does nothing.
        const Ref<SceneObject> upright = NearestTakingDrag(under, {0, 1});
        Send(upright ? upright : NearestTakingDrag(under, {1, 0}), &PointerHandler::OnWheel, Input::Wheel());
    }
}

void PointerRouter::Press() {
    _event.pressPosition = _event.position;
    _hit = InterfaceObjectAt(_event.position);
    _pressed = ReceiverOf(_hit);
    _dragged = {};
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
    // Tests `_hit` and not `_pressed`: a panel without a handler still keeps the press from the
    // world.
    if (!_hit) PressCollider(_event.position);
}

void PointerRouter::Hold() {
    const Vec2 moved = _event.position - _event.pressPosition;
    // Measured from the press and not from the last frame, so a slow drag counts too. On a screen
    // 1000 wide it takes a move of more than 20.
    if (!_dragged && glm::length(moved) > DragThreshold * Screen::Width()) {
        // While nothing takes the drag, the search runs again each frame, and a new direction may
        // still find a taker.
        _dragged = NearestTakingDrag(_hit, moved);
        // When a parent takes the drag, the pressed child hears its release now and is forgotten,
        // so no click follows.
        if (_dragged && _dragged != _pressed) Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, _event);
        Send(_dragged, &PointerHandler::OnDragStart, _event);
    }
    Send(_dragged, &PointerHandler::OnDrag, _event);
}

bool PointerRouter::ReleasedOnInterface() const {
    return _releasedOnInterfaceFrame == Time::Frame();
}

void PointerRouter::Release(bool mayClick) {
    // Emptied before any handler runs, so one that leads to Cancel cannot end the same press
    // twice.
    const Ref<SceneObject> pressed = std::exchange(_pressed, {}), dragged = std::exchange(_dragged, {});
    const Ref<SceneObject> under = InterfaceObjectAt(_event.position);
    // Decided before the calls below, which may hide what is under the pointer. A press that
    // became a drag is no click, even on the same object.
    const bool isClick = mayClick && pressed && !dragged && ReceiverOf(under) == pressed;
    if (under || std::exchange(_hit, {})) _releasedOnInterfaceFrame = Time::Frame();

    Send(dragged, &PointerHandler::OnDrag, _event);
    Send(pressed, &PointerHandler::OnPointerUp, _event);
    Send(dragged, &PointerHandler::OnDragEnd, _event);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick, _event);
}

}  // namespace engine
