#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// Turns the raw pointer into presses, clicks and drags for the handlers under it.
class PointerRouter {
public:
    void Route();
    /// Ends the press that is under way without a click.
    void Cancel() { Release(false); }
    /// Whether a release in this frame was over the interface, or ended a press that began on it, as it was routed.
    /// A click may hide what it was over, and the release should still not reach the world behind it.
    bool ReleasedOnInterface() const;

    /// Where a press on `hit` goes: the nearest object, from it upwards, with an enabled handler.
    static Ref<SceneObject> ReceiverOf(Ref<SceneObject> hit);

private:
    void Press();
    void Hold();
    void Release(bool mayClick);

    PointerEvent _event;
    Ref<SceneObject> _hit, _pressed, _dragged;
    int64_t _releasedOnInterfaceFrame = -1;
};

}  // namespace engine
