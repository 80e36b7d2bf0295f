#pragma once

namespace engine {

/// After `Linear` they come in threes, a family each: in, out, and in then out.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; between them it may overshoot.
float Eased(Ease ease, float t);
/// The same curve, carried on past both ends.
float EasedUnclamped(Ease ease, float t);

}  // namespace engine
