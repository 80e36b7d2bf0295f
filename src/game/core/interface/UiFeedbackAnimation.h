#pragma once

#include "engine/Core.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// An amount that appears under the finger, drifts off and fades. Activating its object plays it.
class UiFeedbackAnimation : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvas;
    engine::Ref<engine::SceneObject> _rectTransform;  ///< What moves; its own object when not set.
    engine::Vec3 _moveOffset{};
    float _animationDuration = 1;  ///< Seconds, fading included.
    float _fadeOutDuration = 0.3f;
    engine::Ref<engine::Text> _contentText;
    std::string _contentSuffix;

    /// `count` is what was spent.
    void SetAmount(int count);

private:
    void OnEnable() override;
    void Hide() { Object().SetActive(false); }

    engine::Tween _fadeTween, _moveTween;
};
