/*
 * Offers the easing equations in three forms: calls that take the ease as an argument, one named
 * function for each ease and for its slope, and sampled curves. The `Ease` enum ties them
 * together, and the named functions are templates that forward to `Evaluate` and `Derivative`, so
 * the forms agree in their results. `AnimationCurves` keeps the sampled form as a list in enum
 * order, which `SetUpCurves` fills. The alias at the end gives other code a short name that does
 * not clash with the engine's own `Ease`.
 */
#pragma once

#include "engine/Core.h"
#include "engine/render/effects/Ramp.h"

// The classic easing equations as plain functions and curves, for code that wants a value and not a tween.

namespace KorvelUtilities::Utils::Ease {

// The values index the table in Easing.cpp, so a new ease has to go into both at the same place.
// Inserting one in the middle shifts the numbers of those after it.
enum class Ease : int {
    // clang-format off
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    // These two are computed without the engine's curves, and hold the time to 0 to 1 first.
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    // Back and elastic curves leave the range of 0 to 1 on their way, so results can pass `start`
    // or `end`.
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    // clang-format on
};

// Derived from the last enumerator, 31, which makes 32. An ease added after that one has to take
// its place here, or `IsMember` turns it away.
inline constexpr int EaseCount = int(Ease::EaseInOutElastic) + 1;

// The view points at a literal, so it may be kept.
std::string_view NameOf(Ease ease);

namespace CalculationEasing {

/// `value` runs from 0 to 1. Only Linear and Spring hold it to that.
float Evaluate(Ease ease, float start, float end, float value);
/// How fast `Evaluate` changes with `value`.
float Derivative(Ease ease, float start, float end, float value);

/// Takes start, end and value.
using Function = engine::Function<float(float, float, float)>;
// Fixes the ease now and takes the numbers at each call, for an ease that is known only at run
// time.
Function GetEasingFunction(Ease ease);
Function GetEasingFunctionDerivative(Ease ease);

// With the ease as a template argument, each instance is a plain function without captured state,
// so its address can be a compile-time constant.
template <Ease ease>
float Of(float start, float end, float value) {
    return Evaluate(ease, start, end, value);
}
// Has the same signature as `Of`, which lets one `auto` declaration below hold a function and its
// slope: `auto` must deduce one type for both.
template <Ease ease>
float SlopeOf(float start, float end, float value) {
    return Derivative(ease, start, end, value);
}

// Each by name, with its derivative.
inline constexpr auto EaseInQuad = Of<Ease::EaseInQuad>, EaseInQuadD = SlopeOf<Ease::EaseInQuad>;
// These are function pointers, called like functions: `EaseOutQuad(0, 10, 0.5f)` gives 7.5, and
// `EaseOutQuadD` with the same arguments about 10.
inline constexpr auto EaseOutQuad = Of<Ease::EaseOutQuad>, EaseOutQuadD = SlopeOf<Ease::EaseOutQuad>;
inline constexpr auto EaseInOutQuad = Of<Ease::EaseInOutQuad>, EaseInOutQuadD = SlopeOf<Ease::EaseInOutQuad>;
// A cubic start is slower than a quadratic one: halfway from 0 to 8 it has reached 1, where the
// quadratic has reached 2.
inline constexpr auto EaseInCubic = Of<Ease::EaseInCubic>, EaseInCubicD = SlopeOf<Ease::EaseInCubic>;
inline constexpr auto EaseOutCubic = Of<Ease::EaseOutCubic>, EaseOutCubicD = SlopeOf<Ease::EaseOutCubic>;
inline constexpr auto EaseInOutCubic = Of<Ease::EaseInOutCubic>, EaseInOutCubicD = SlopeOf<Ease::EaseInOutCubic>;
inline constexpr auto EaseInQuart = Of<Ease::EaseInQuart>, EaseInQuartD = SlopeOf<Ease::EaseInQuart>;
inline constexpr auto EaseOutQuart = Of<Ease::EaseOutQuart>, EaseOutQuartD = SlopeOf<Ease::EaseOutQuart>;
inline constexpr auto EaseInOutQuart = Of<Ease::EaseInOutQuart>, EaseInOutQuartD = SlopeOf<Ease::EaseInOutQuart>;
inline constexpr auto EaseInQuint = Of<Ease::EaseInQuint>, EaseInQuintD = SlopeOf<Ease::EaseInQuint>;
inline constexpr auto EaseOutQuint = Of<Ease::EaseOutQuint>, EaseOutQuintD = SlopeOf<Ease::EaseOutQuint>;
inline constexpr auto EaseInOutQuint = Of<Ease::EaseInOutQuint>, EaseInOutQuintD = SlopeOf<Ease::EaseInOutQuint>;
inline constexpr auto EaseInSine = Of<Ease::EaseInSine>, EaseInSineD = SlopeOf<Ease::EaseInSine>;
inline constexpr auto EaseOutSine = Of<Ease::EaseOutSine>, EaseOutSineD = SlopeOf<Ease::EaseOutSine>;
inline constexpr auto EaseInOutSine = Of<Ease::EaseInOutSine>, EaseInOutSineD = SlopeOf<Ease::EaseInOutSine>;
inline constexpr auto EaseInExpo = Of<Ease::EaseInExpo>, EaseInExpoD = SlopeOf<Ease::EaseInExpo>;
inline constexpr auto EaseOutExpo = Of<Ease::EaseOutExpo>, EaseOutExpoD = SlopeOf<Ease::EaseOutExpo>;
inline constexpr auto EaseInOutExpo = Of<Ease::EaseInOutExpo>, EaseInOutExpoD = SlopeOf<Ease::EaseInOutExpo>;
inline constexpr auto EaseInCirc = Of<Ease::EaseInCirc>, EaseInCircD = SlopeOf<Ease::EaseInCirc>;
inline constexpr auto EaseOutCirc = Of<Ease::EaseOutCirc>, EaseOutCircD = SlopeOf<Ease::EaseOutCirc>;
inline constexpr auto EaseInOutCirc = Of<Ease::EaseInOutCirc>, EaseInOutCircD = SlopeOf<Ease::EaseInOutCirc>;
// No clash with `Ease::Linear`, since the enum is scoped. Its slope is `end - start` inside the
// range and falls to 0 well outside it, where both samples are clamped to the same value.
inline constexpr auto Linear = Of<Ease::Linear>, LinearD = SlopeOf<Ease::Linear>;
inline constexpr auto Spring = Of<Ease::Spring>, SpringD = SlopeOf<Ease::Spring>;
inline constexpr auto EaseInBounce = Of<Ease::EaseInBounce>, EaseInBounceD = SlopeOf<Ease::EaseInBounce>;
inline constexpr auto EaseOutBounce = Of<Ease::EaseOutBounce>, EaseOutBounceD = SlopeOf<Ease::EaseOutBounce>;
inline constexpr auto EaseInOutBounce = Of<Ease::EaseInOutBounce>, EaseInOutBounceD = SlopeOf<Ease::EaseInOutBounce>;
inline constexpr auto EaseInBack = Of<Ease::EaseInBack>, EaseInBackD = SlopeOf<Ease::EaseInBack>;
inline constexpr auto EaseOutBack = Of<Ease::EaseOutBack>, EaseOutBackD = SlopeOf<Ease::EaseOutBack>;
inline constexpr auto EaseInOutBack = Of<Ease::EaseInOutBack>, EaseInOutBackD = SlopeOf<Ease::EaseInOutBack>;
inline constexpr auto EaseInElastic = Of<Ease::EaseInElastic>, EaseInElasticD = SlopeOf<Ease::EaseInElastic>;
inline constexpr auto EaseOutElastic = Of<Ease::EaseOutElastic>, EaseOutElasticD = SlopeOf<Ease::EaseOutElastic>;
inline constexpr auto EaseInOutElastic = Of<Ease::EaseInOutElastic>,
                      EaseInOutElasticD = SlopeOf<Ease::EaseInOutElastic>;

}  // namespace CalculationEasing

namespace CurveEasing {

/// From 0 to 1.
engine::Ramp<float> GenerateAnimationCurve(Ease ease);

}  // namespace CurveEasing

// One shelf entry: the enumerator's name with its sampled curve.
struct CurveInfo {
    std::string name;
    engine::Ramp<float> curve;
};

/// A shelf with one named curve for each ease.
class AnimationCurves : public engine::Component {
public:
    // `SetUpCurves` replaces the whole list, so entries added by hand do not survive it.
    engine::List<CurveInfo> curves;

    void SetUpCurves();
};

}  // namespace KorvelUtilities::Utils::Ease

/// Not opened up like the other namespaces: the tweens have an `Ease` of their own.
namespace Easing = KorvelUtilities::Utils::Ease;
