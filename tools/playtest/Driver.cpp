/*
 * Runs the game in frames of one fixed length and feeds pointer input between them. Waits and
 * gestures advance through RunFrame, so an engine fault surfaces as a StepFailure in whichever
 * step was under way. The pressed flag and last pointer position outlive each call, which lets a
 * drag be built from Press, Move and Release.
 */
#include "Driver.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"

using namespace engine;

namespace playtest {

void Driver::RunFrame() {
    // While paused only the clock moves, so a wait still counts down.
    if (runtime.IsPaused()) return Clock::Shift(FrameSeconds);
    meter.Measure([this] { runtime.RunFrame(FrameSeconds); });
    if (FaultCount() > 0) throw StepFailure("the engine caught a fault");
}

void Driver::RequirePlaying() const {
    if (runtime.IsPaused()) throw StepFailure("the game is paused; resume it first");
}

void Driver::Wait(float seconds) {
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

bool Driver::WaitUntil(const Function<bool()>& test, float seconds) {
    // Tested before the count is checked: zero seconds still gets one test, and the last frame's
    // result is seen.
    for (int frames = RoundToInt(seconds / FrameSeconds); !test(); --frames) {
        if (frames <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    // A press still held is let go first, at the cost of a frame.
    Release();
    _pressing = true;
    Input::FeedPointerButton(_pointer = point, true);
    RunFrame();
}

void Driver::Move(Vec2 point, float seconds) {
    const Vec2 start = _pointer;
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // Over four frames the pointer stops at 1/4, 1/2, 3/4 and exactly at the point.
        Input::FeedPointerMove(_pointer = Lerp(start, point, float(frame) / float(frames)));
        RunFrame();
    }
}

void Driver::Release() {
    // Without a press held, this feeds nothing and runs no frame.
    if (!std::exchange(_pressing, false)) return;
    Input::FeedPointerButton(_pointer, false);
    RunFrame();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Pinch(float pixels, float seconds) {
    const int frames = std::max(RoundToInt(seconds / FrameSeconds), 1);
    for (int frame = 0; frame < frames; ++frame) {
        Input::FeedPinch(pixels / float(frames));
        RunFrame();
    }
}

Vec2 Driver::PointOf(const std::string& name) {
    const TapTarget target = FindTapTarget(name);
    switch (target.state) {
        case TapTarget::State::Reachable: return target.screenPoint;
        case TapTarget::State::Missing: throw StepFailure(fmt::format("nothing is named \"{}\"", name));
        case TapTarget::State::Hidden: throw StepFailure(fmt::format("\"{}\" is hidden", name));
        default: throw StepFailure(fmt::format("\"{}\" is covered by \"{}\"", name, target.coveredBy));
    }
}

Vec2 Driver::PointAt(Vec2 fractions) {
    // Fractions count down from the top, screen points up from the bottom: 0.25 becomes 0.75 of
    // the height.
    return Vec2(fractions.x, 1 - fractions.y) * Screen::Size();
}

}  // namespace playtest
