#pragma once

#include "engine/tween/Tween.h"

/// A local placement, kept to be put back later.
struct TransformData {
    engine::Vec3 pos{};
    engine::Quat rot{};
    engine::Vec3 scale{1};
};

/// Pops objects in and out.
namespace TweenExtension {

/// Shows the object and grows it from nothing to the scale it has now. `delay` counts only with `randomDelay`.
engine::Tween Bounce(engine::SceneObject& object, float bounceTime, engine::Ease ease = engine::Ease::OutBack,
                     bool randomDelay = false, float delay = 0);
/// Shrinks the object away, with `outBounce` after a short swell. It ends hidden, or destroyed, at its old scale.
engine::Tween CloseBounce(engine::SceneObject& object, float bounceTime, bool outBounce = true, bool destroy = false,
                          float delay = 0);

/// Swells to `swell` times `restScale` and goes back to that, each in `seconds`: how a target flinches when hit.
engine::Tween Pulse(engine::SceneObject& object, engine::Vec3 restScale, float swell, float seconds);

TransformData SaveData(const engine::SceneObject& object);
void LoadData(engine::SceneObject& object, const TransformData& data);

}  // namespace TweenExtension
