#pragma once

#include "engine/Core.h"

/// Makes a badge hop twice, squashing and stretching, every so often.
class UiDotAnimation : public engine::Component {
public:
    float _jumpPower = 16, _jumpPower2 = 7;  ///< Heights, in the parent's units.
    float _jumpDuration = 0.36f, _jumpDuration2 = 0.24f;
    float _scaleDuration = 0.1f;
    float _intervalDelay = 1.2f;
    engine::Ease _ease = engine::Ease::Linear;

private:
    void OnEnable() override;
    void AddHop(float height, float seconds) const;

    engine::Tween scaleSequence;
    std::optional<engine::Vec3> _startPos;
};
