#pragma once

#include "engine/Core.h"

/// Destroys its object some time after it is enabled.
class DieTimer : public engine::Component {
public:
    float _timer = 5;                ///< Seconds.
    bool _useScaleAnimation = true;  ///< Shrink away first.

    void Destroy();

private:
    void OnEnable() override;
};
