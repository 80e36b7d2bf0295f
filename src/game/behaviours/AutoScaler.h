#pragma once

#include "engine/Core.h"

/// Makes its object swell and shrink for ever.
class AutoScaler : public engine::Component {
public:
    float _minScale = 1;
    float _maxScale = 1.06f;
    float _animationDuration = 0.6f;  ///< Seconds, one way.

private:
    void OnEnable() override {
        _tween.Kill();
        _tween = engine::tween::Scale(Object().SetLocalScale(_minScale), _maxScale, _animationDuration)
                     .Looped(engine::Tween::Forever, engine::Loop::Yoyo);
    }

    engine::Tween _tween;
};
