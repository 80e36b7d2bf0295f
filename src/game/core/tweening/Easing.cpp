/*
 * Turns an ease and a time into a value, a slope, a callable or a sampled curve. Values, slopes
 * and curves all come from `Progress`, which says how far along the ease is: it works out Spring
 * and Linear itself and hands the others to the engine's curve that `Entries` pairs with them.
 * `Evaluate` stretches that share between start and end, `Derivative` measures its change, and
 * `GenerateAnimationCurve` samples it into keys. The table is indexed by the enum's value, so the
 * two orders have to agree.
 */
#include "game/core/tweening/Easing.h"

namespace KorvelUtilities::Utils::Ease {
namespace {

struct Entry {
    std::string_view name;
    engine::Ease twin;  ///< The tweens' curve of the same shape.
};

/// In the order of `Ease`.
constexpr Entry Entries[EaseCount] = {
    {"EaseInQuad", engine::Ease::InQuad},
    {"EaseOutQuad", engine::Ease::OutQuad},
    {"EaseInOutQuad", engine::Ease::InOutQuad},
    {"EaseInCubic", engine::Ease::InCubic},
    {"EaseOutCubic", engine::Ease::OutCubic},
    {"EaseInOutCubic", engine::Ease::InOutCubic},
    {"EaseInQuart", engine::Ease::InQuart},
    {"EaseOutQuart", engine::Ease::OutQuart},
    {"EaseInOutQuart", engine::Ease::InOutQuart},
    {"EaseInQuint", engine::Ease::InQuint},
    {"EaseOutQuint", engine::Ease::OutQuint},
    {"EaseInOutQuint", engine::Ease::InOutQuint},
    {"EaseInSine", engine::Ease::InSine},
    {"EaseOutSine", engine::Ease::OutSine},
    {"EaseInOutSine", engine::Ease::InOutSine},
    {"EaseInExpo", engine::Ease::InExpo},
    {"EaseOutExpo", engine::Ease::OutExpo},
    {"EaseInOutExpo", engine::Ease::InOutExpo},
    {"EaseInCirc", engine::Ease::InCirc},
    {"EaseOutCirc", engine::Ease::OutCirc},
    {"EaseInOutCirc", engine::Ease::InOutCirc},
    {"Linear", engine::Ease::Linear},
    {"Spring", engine::Ease::Linear},
    {"EaseInBounce", engine::Ease::InBounce},
    {"EaseOutBounce", engine::Ease::OutBounce},
    {"EaseInOutBounce", engine::Ease::InOutBounce},
    {"EaseInBack", engine::Ease::InBack},
    {"EaseOutBack", engine::Ease::OutBack},
    {"EaseInOutBack", engine::Ease::InOutBack},
    {"EaseInElastic", engine::Ease::InElastic},
    {"EaseOutElastic", engine::Ease::OutElastic},
    {"EaseInOutElastic", engine::Ease::InOutElastic},
};

// An enum class can hold any int through a cast, so this has to pass before `Entries` is indexed.
bool IsMember(Ease ease) {
    return int(ease) >= 0 && int(ease) < EaseCount;
}

// Expects `t` within 0 to 1: above 1 the power of a negative base would be NaN. It starts at 0 and
// ends at 1, but overshoots between: at 0.5 it gives about 1.05.
float Springy(float t) {
    const float wobble = std::sin(t * engine::Pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (wobble + t) * (1 + 1.2f * (1 - t));
}

// Spring has to be caught before the table, whose entry for it holds the linear curve. An ease
// outside the enum counts as linear and never reaches the table.
float Progress(Ease ease, float t) {
    if (ease == Ease::Spring) return Springy(engine::Clamp01(t));
    if (ease == Ease::Linear || !IsMember(ease)) return engine::Clamp01(t);
    return engine::EasedUnclamped(Entries[int(ease)].twin, t);
}

}  // namespace

std::string_view NameOf(Ease ease) {
    return IsMember(ease) ? Entries[int(ease)].name : "";
}

// The lerp is unclamped so that an overshoot survives: Spring at 0.5, from 0 to 10, gives about
// 10.5.
float CalculationEasing::Evaluate(Ease ease, float start, float end, float value) {
    return engine::LerpUnclamped(start, end, Progress(ease, value));
}

float CalculationEasing::Derivative(Ease ease, float start, float end, float value) {
    // Measured just inside the ends, where some curves jump to their exact values.
    constexpr float Step = 1.0f / 2048;
    // A value of 0 is measured at 2/2048, from samples at 1/2048 and 3/2048, so neither sample
    // touches an end. Values outside 0 to 1 are taken as they are.
    const float t = value >= 0 && value <= 1 ? engine::Clamp(value, 2 * Step, 1 - 2 * Step) : value;
    // A central difference: the change over two steps, divided by their width and scaled to the
    // range. Linear from 0 to 10 gives 10.
    return (end - start) * (Progress(ease, t + Step) - Progress(ease, t - Step)) / (2 * Step);
}

CalculationEasing::Function CalculationEasing::GetEasingFunction(Ease ease) {
    // The ease is captured by value, so the function can outlive this call.
    return [ease](float start, float end, float value) { return Evaluate(ease, start, end, value); };
}

CalculationEasing::Function CalculationEasing::GetEasingFunctionDerivative(Ease ease) {
    return [ease](float start, float end, float value) { return Derivative(ease, start, end, value); };
}

engine::Ramp<float> CurveEasing::GenerateAnimationCurve(Ease ease) {
    // Only a warning: `Progress` then yields the linear samples by itself.
    if (!IsMember(ease)) engine::Log::Warning("Can't find this curve. Returning linear.");
    constexpr int Steps = 110;  // A multiple of 11, so that every landing of a bounce falls on a key.
    std::vector<float> keys;
    // Both ends are included, which makes 111 keys.
    for (int i = 0; i <= Steps; ++i) keys.push_back(Progress(ease, float(i) / Steps));
    return engine::Ramp<float>(std::move(keys));
}

void AnimationCurves::SetUpCurves() {
    // Cleared first, so that a second call does not double the list. Afterwards the curve of an
    // ease sits at the index of its value.
    curves.clear();
    for (int i = 0; i < EaseCount; ++i)
        curves.push_back({std::string(NameOf(Ease(i))), CurveEasing::GenerateAnimationCurve(Ease(i))});
}

}  // namespace KorvelUtilities::Utils::Ease
