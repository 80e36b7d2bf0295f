#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// Turns the raw pointer into presses, clicks and drags for the handlers under it.
class PointerRouter {
public:
    void Route();
    /// Ends the press that is under way without a click.
    void Cancel() { Release(false); }

    /// Where a press on `hit` goes: the nearest object, from it upwards, with an enabled handler.
    static Ref<SceneObject> ReceiverOf(Ref<SceneObject> hit);

private:
    void Press();
    void Hold();
    void Release(bool mayClick);

    PointerEvent _event;
    Ref<SceneObject> _hit, _pressed, _dragged;
};

}  // namespace engine
