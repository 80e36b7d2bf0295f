#pragma once

#include <stdexcept>

#include "FrameMeter.h"
#include "engine/Runtime.h"
#include "engine/core/Function.h"

namespace playtest {

/// A step could not do what it was asked.
struct StepFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A player's finger and patience: runs frames and works the pointer. Points are screen pixels.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60;

    Driver(engine::Runtime& runtime, uint64_t seed) : runtime(runtime), seed(seed) {}

    /// Throws a `StepFailure` when the engine has caught a fault. While the game is paused it runs none, as a window
    /// would not, and lets the wall clock go on alone.
    void RunFrame();
    /// Throws a `StepFailure` while the game is paused, for a step that can only end by playing.
    void RequirePlaying() const;
    void Wait(float seconds);
    /// False when `seconds` went by first.
    bool WaitUntil(const engine::Function<bool()>& test, float seconds);

    void Press(engine::Vec2 point);
    /// In a straight line; zero seconds take one frame.
    void Move(engine::Vec2 point, float seconds);
    void Release();
    void Tap(engine::Vec2 point);
    /// Two fingers that move apart by that many pixels (together when negative), evenly over the frames of `seconds`.
    void Pinch(float pixels, float seconds);
    bool IsPressing() const { return _pressing; }
    engine::Vec2 Pointer() const { return _pointer; }

    /// Throws a `StepFailure` unless a tap could reach that object.
    static engine::Vec2 PointOf(const std::string& name);
    /// Long enough for a panel to slide or pop in after a tap.
    static constexpr float TapSeconds = 0.4f;

    /// Taps the object and waits `then` seconds, if a tap could reach it; false, doing nothing, when it could not.
    bool TapIfReachable(const std::string& name, float then = TapSeconds);
    /// From fractions of the window, counted from its top left.
    static engine::Vec2 PointAt(engine::Vec2 fractions);

    engine::Runtime& runtime;
    uint64_t seed;  ///< For the driver's own dice, which must not disturb the game's.
    FrameMeter meter;

private:
    engine::Vec2 _pointer;
    bool _pressing = false;
};

}  // namespace playtest
