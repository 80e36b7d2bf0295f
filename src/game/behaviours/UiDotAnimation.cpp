/*
 * Each enabling drops the running loop and builds a new one: a delayed squash, two hops, then back
 * to normal scale.
 */
#include "game/behaviours/UiDotAnimation.h"

using namespace engine;

namespace {

constexpr Vec3 Squashed{1.2f, 0.8f, 1}, Stretched{0.8f, 1.2f, 1};

}  // namespace

void UiDotAnimation::OnEnable() {
    // Taken once, so that enabling it again in mid-hop does not make that height the new ground.
    if (!_startPos) _startPos = Object().LocalPosition();
    Object().SetLocalPosition(*_startPos);
    if (scaleSequence.IsActive()) Object().SetLocalScale(1);
    scaleSequence.Kill();

    scaleSequence = tween::Chain(*this).Then(tween::Scale(Object(), Squashed, _scaleDuration).Delayed(_intervalDelay));
    AddHop(_jumpPower, _jumpDuration);
    AddHop(_jumpPower2, _jumpDuration2);
    scaleSequence.Then(tween::Scale(Object(), 1.0f, 0.8f * _scaleDuration)).Looped(Tween::Forever);
}

void UiDotAnimation::AddHop(float height, float seconds) const {
    // The squash straddles the landing: 0.36 s with 0.1 s scaling starts it at 0.31.
    scaleSequence.Then(tween::JumpLocal(Object(), *_startPos, height, 1, seconds).Eased(_ease))
        .With(tween::Scale(Object(), Stretched, _scaleDuration))
        .With(tween::Scale(Object(), Squashed, _scaleDuration).Delayed(seconds - _scaleDuration / 2));
}
