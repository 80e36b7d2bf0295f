#pragma once

#include "engine/Core.h"

namespace engine {
class UiRect;
}

/// Sweeps its object across an interface element again and again, resting in between.
class Shine : public engine::Component {
public:
    engine::Ref<engine::UiRect> mainRectTransform;  ///< What is swept over.
    float timeOfTravel = 1;
    float waitDuration = 1;

    /// Either way it goes back to the start.
    void Animated(bool isAnimated);

private:
    void OnEnable() override { Animated(true); }
    void OnDisable() override { Animated(false); }
    void OnCreate() override { startPosition = Object().LocalPosition(); }
    void OnFirstFrame() override;
    void OnFrame() override;

    bool animated = true;
    float currentTime = 0;
    engine::Vec3 startPosition{}, endPosition{};
};
