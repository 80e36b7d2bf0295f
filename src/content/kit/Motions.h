#pragma once

#include "engine/animation/AnimationClip.h"

// Decorative motion, which no rule reads.

namespace kit {

/// Plays one clip on the object whenever it is active. In the clip, "" names the object itself.
engine::SceneObject& Animate(engine::SceneObject& object, engine::AnimationClip clip);
/// Turns the object about one of its own axes for good; a negative axis turns it the other way.
engine::SceneObject& Spin(engine::SceneObject& object, engine::Vec3 axis, float secondsPerTurn);

}  // namespace kit
