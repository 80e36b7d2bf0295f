/*
 * Once the timer runs out, destroys the object at once or when a half-second shrink has finished.
 */
#include "game/behaviours/DieTimer.h"

using namespace engine;

void DieTimer::OnEnable() {
    Schedule(_timer, &DieTimer::Destroy);
}

void DieTimer::Destroy() {
    if (_useScaleAnimation) {
        tween::Scale(Object(), 0.0f, 0.5f).OnComplete(this, [this] { Object().Destroy(); });
    } else {
        Object().Destroy();
    }
}
