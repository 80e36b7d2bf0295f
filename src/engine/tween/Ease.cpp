#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

/// A ball let go at 1 that comes to rest after three ever lower hops, played backwards.
float Bounce(float t) {
    struct Hop {
        float end, peakAt, drop;
    };
    constexpr Hop Hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Infinity, 2.625f, 0.984375f}};
    const float x = (1 - t) * 2.75f;
    const Hop& hop = *std::ranges::find_if(Hops, [=](const Hop& h) { return x < h.end; });
    return 1 - hop.drop - (x - hop.peakAt) * (x - hop.peakAt);
}

/// Pulls back further than the plain curve, so that it still overshoots by a tenth at half the size.
float WideBack(float t) {
    constexpr float Overshoot = 1.70158f * 1.525f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// The "in" curve of each family; the other two are its reflections.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(std::max(1 - t * t, 0.0f)); },
    [](float t) { return std::exp2(10 * t - 10) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
    return EasedUnclamped(ease, Clamp01(t));
}

float EasedUnclamped(Ease ease, float t) {
    if (t == 0 || t == 1 || ease == Ease::Linear) return t;
    const auto in = ease == Ease::InOutBack ? WideBack : Families[(int(ease) - 1) / 3];
    switch ((int(ease) - 1) % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
