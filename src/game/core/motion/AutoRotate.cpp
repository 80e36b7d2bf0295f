/*
 * Sets the angles from a sine of the running time, replacing the object's rotation instead of
 * adding to it.
 */
#include "game/core/motion/AutoRotate.h"

using namespace engine;

void AutoRotate::OnFrame() {
    time += Time::Delta();
    if (interval <= 0) return;
    const Vec3 angles = rotateAngle * std::sin(2 * Pi * Repeat(time, interval) / interval);
    if (_local) {
        Object().SetLocalAngles(angles);
    } else {
        Object().SetAngles(angles);
    }
}
