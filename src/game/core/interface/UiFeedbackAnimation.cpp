/*
 * Puts the label under the pointer at full opacity whenever the object is enabled, then runs a
 * move and a fade side by side. The end of the fade switches the object off, which readies it for
 * the next showing.
 */
#include "game/core/interface/UiFeedbackAnimation.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

void UiFeedbackAnimation::SetAmount(int count) {
    _contentText->text = fmt::format("{}{}{}", count > 0 ? '-' : '+', count, _contentSuffix);
}

void UiFeedbackAnimation::OnEnable() {
    SceneObject& label = _rectTransform ? *_rectTransform : Object();
    _canvas->alpha = 1;
    label.SetPosition(Vec3(Input::PointerPosition(), 0));
    if (_moveOffset != Vec3(0)) {
        _moveTween.Kill();
        _moveTween = tween::MoveLocal(label, _moveOffset, _animationDuration).Relative();
    }
    _fadeTween.Kill();
    // With the defaults the fade waits 0.7 seconds and takes 0.3, ending together with the move.
    _fadeTween = tween::Fade(*_canvas, 0, _fadeOutDuration)
                     .Delayed(_animationDuration - _fadeOutDuration)
                     .OnComplete(this, &UiFeedbackAnimation::Hide);
}
