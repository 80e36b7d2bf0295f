/*
 * Overshoots to 1.25 times the resting scale, settles back, and only then starts the pulse, if one
 * is wanted.
 */
#include "game/behaviours/BounceAnimation.h"

using namespace engine;

void BounceAnimation::OnEnable() {
    // A pulse loops for ever, so one left running would fight the new chain over the scale.
    tween::Kill(Object());
    tween::Chain(Object().SetLocalScale(0))
        .Then(tween::Scale(Object(), 1.25f * scale, 0.8f * duration))
        .Then(tween::Scale(Object(), scale, 0.2f * duration))
        .OnComplete(this, &BounceAnimation::Pulse);
}

void BounceAnimation::Pulse() {
    if (!permament) return;
    tween::Scale(Object(), permamentScaleFactor * scale, permamentScaleTime).Looped(Tween::Forever, Loop::Yoyo);
}
