#pragma once

#include <cstdint>

namespace engine {

/// The frame's clocks, in seconds. Game time follows the time scale; unscaled time does not.
class Time {
public:
    static constexpr float PhysicsStep = 0.02f;

    /// Game time since the last frame; inside a physics step, the length of the step.
    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static float Now() { return float(_now); }
    static float UnscaledNow() { return float(_unscaledNow); }
    /// For deadlines, which must stay exact after hours of play.
    static double PreciseNow() { return _now; }
    static double PreciseUnscaledNow() { return _unscaledNow; }
    static int64_t Frame() { return _frame; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsBlend() { return float(_physicsOwed / PhysicsStep); }

    static float Scale() { return _scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

private:
    friend class Runtime;

    static inline float _delta, _unscaledDelta, _scale = 1;
    static inline double _now, _unscaledNow, _physicsOwed;
    static inline int64_t _frame;
};

}  // namespace engine
