/*
 * Presses, holds and drags at random until the time is up, drawing from its own dice so that the
 * game's are left alone.
 */
#include "playtest/Monkey.h"

#include "engine/Core.h"
#include "engine/ui/Inspection.h"

using namespace engine;

namespace playtest {
namespace {

Vec2 AnyPoint(Generator& dice) {
    if (dice.Range(0, 2) == 0) {
        const std::vector<TapTarget> controls = TappableControls();
        // With no control shown, the tap falls through to a random point.
        if (!controls.empty()) return controls[dice.Range(0, int(controls.size()))].screenPoint;
    }
    return Driver::PointAt({dice.Value(), dice.Value()});
}

}  // namespace

void Monkey(Driver& driver, float seconds) {
    driver.RequirePlaying();
    // The frame number gives a later call in the same script different gestures.
    Generator dice(driver.seed + uint64_t(Time::Frame()));
    for (const double end = Time::PreciseUnscaledNow() + seconds; Time::PreciseUnscaledNow() < end;) {
        driver.Press(AnyPoint(dice));
        // 0 holds, 1 drags, and the rest are plain taps.
        const int gesture = dice.Range(0, 4);
        const float length = dice.Range(0.05f, 1.0f);
        if (gesture == 0) driver.Wait(length);
        if (gesture == 1) driver.Move(AnyPoint(dice), length);
        driver.Release();
        driver.Wait(dice.Range(0.0f, 0.4f));
    }
}

}  // namespace playtest
