/*
 * Builds tweens that change an object's scale, and saves and restores its local placement. Each
 * tween function returns its tween, so that the caller can go on from it.
 */
#include "game/core/tweening/TweenExtension.h"

using namespace engine;

namespace TweenExtension {

Tween Bounce(SceneObject& object, float bounceTime, Ease ease, bool randomDelay, float delay) {
    // Read before the next line sets the scale to 0, since it is the goal to grow to.
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(0).SetActive(true);
    return tween::Scale(object, scale, bounceTime).Eased(ease).Delayed(randomDelay ? delay : 0);
}

Tween CloseBounce(SceneObject& object, float bounceTime, bool outBounce, bool destroy, float delay) {
    constexpr float Swell = 1.25f, SwellShare = 0.4f;
    const Vec3 scale = object.LocalScale();
    // The swell takes its time out of the total: with a `bounceTime` of 1 it lasts 0.4 s and the
    // shrinking 0.6 s, with `delay` on top between them.
    const float swellSeconds = outBounce ? bounceTime * SwellShare : 0;

    const Tween closing = tween::Chain(object);
    if (outBounce) closing.Then(tween::Scale(object, scale * Swell, swellSeconds));
    closing.ThenWait(delay).Then(tween::Scale(object, 0.0f, bounceTime - swellSeconds));
    return closing.OnComplete(&object, [&object, scale, destroy] {
        // The old scale comes back as the object is hidden, so that a later `Bounce` finds a goal
        // other than 0.
        object.SetLocalScale(scale).SetActive(false);
        if (destroy) object.Destroy();
    });
}

Tween Pulse(SceneObject& object, Vec3 restScale, float swell, float seconds) {
    return tween::Chain(object)
        .Then(tween::Scale(object, restScale * swell, seconds))
        .Then(tween::Scale(object, restScale, seconds));
}

TransformData SaveData(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void LoadData(SceneObject& object, const TransformData& data) {
    object.SetLocalPosition(data.pos).SetLocalRotation(data.rot).SetLocalScale(data.scale);
}

}  // namespace TweenExtension
