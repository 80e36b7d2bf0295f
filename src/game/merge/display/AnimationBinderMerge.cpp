/*
 * Sets the animator's "Okay" trigger when a popup closes or S is pressed, and starts the small
 * turns of the listed parts along with it.
 */
#include "game/merge/display/AnimationBinderMerge.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "game/core/flow/EventManager.h"

using namespace engine;

void LocalAnimationStabilizier::Evaluate() const {
    const float half = _rotateTime / 2;
    tween::RotateLocal(*_targetTransform, _rotateValue, half, tween::Turn::AddLocal);
    // Waits for the first turn to end: a `_rotateTime` of 1 gives 0.5 s out and 0.5 s back.
    tween::RotateLocal(*_targetTransform, -_rotateValue, half, tween::Turn::AddLocal).Delayed(half);
}

void AnimationBinderMerge::OnEnable() {
    EventManager::OnPopupClosed.Join(this, &AnimationBinderMerge::SetTriggerOkay);
}

void AnimationBinderMerge::OnDisable() {
    EventManager::OnPopupClosed.Leave(this);
}

void AnimationBinderMerge::OnFrame() {
    if (Input::KeyPressed(Key::S)) SetTriggerOkay();
}

void AnimationBinderMerge::SetTriggerOkay() {
    _animator->SetTrigger("Okay");
    // The flag holds back only the turns; the trigger is already set.
    if (_blockStabiliziers) return;
    for (const LocalAnimationStabilizier& turn : _rotator) turn.Evaluate();
}
