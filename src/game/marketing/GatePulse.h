#pragma once

#include "game/core/tweening/TweenExtension.h"

/// How a gate of the marketing scenes answers a bullet: it swells by a tenth and settles back, a tenth of a second
/// each way. A pulse still running is cut short, so that quick hits do not pile up into a gate that keeps growing.
inline void PulseGate(engine::Component& gate, engine::Tween& running) {
    constexpr float Swell = 1.1f, Seconds = 0.1f;
    running.Kill();
    running = TweenExtension::Pulse(gate.Object(), engine::Vec3(1), Swell, Seconds);
}
