#pragma once

#include "engine/Core.h"

/// When enabled, pops its object up from nothing, and may keep it pulsing afterwards.
class BounceAnimation : public engine::Component {
public:
    float duration = 0.3f;
    bool permament = false;
    float permamentScaleFactor = 1.1f;
    float permamentScaleTime = 0.5f;  ///< Seconds, one way.

private:
    void OnCreate() override { scale = Object().LocalScale(); }
    void OnEnable() override;
    void Pulse();

    engine::Vec3 scale{1};  ///< At rest.
};
