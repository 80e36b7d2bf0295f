#pragma once

#include "engine/Core.h"

/// Slides its object from side to side for ever.
class AutoLooper : public engine::Component {
public:
    float ToMoveX = 200;  ///< The local x at which it turns back.
    float Duration = 2;   ///< Seconds, one way.
    engine::Ease Ease = engine::Ease::InOutSine;

private:
    void OnFirstFrame() override {
        engine::tween::MoveLocalX(Object(), ToMoveX, Duration)
            .Eased(Ease)
            .Looped(engine::Tween::Forever, engine::Loop::Yoyo);
    }
};
