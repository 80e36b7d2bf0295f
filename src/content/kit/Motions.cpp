/*
 * Gives an object an animator whose graph holds one clip; a spin is such a clip, looping.
 */
#include "content/kit/Motions.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace kit {

SceneObject& Animate(SceneObject& object, AnimationClip clip) {
    object.Add<Animator>().graph = Animations({{"Idle", std::move(clip)}});
    return object;
}

// The angles are axis times 360 times phase: (0, 1, 0) at 0.25 gives (0, 90, 0).
SceneObject& Spin(SceneObject& object, Vec3 axis, float secondsPerTurn) {
    return Animate(object,
                   AnimationClip::Loop(secondsPerTurn).Turn("", [axis](float phase) { return axis * 360.0f * phase; }));
}

}  // namespace kit
