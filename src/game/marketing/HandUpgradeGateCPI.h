#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Material.h"

namespace engine {
class Text;
}

/// The upgrade gate of the marketing scenes: it counts down under fire, and when it reaches exactly 0 its better hand
/// flies onto the runner's first hand. The one of level 4 starts the marketing fever.
class HandUpgradeGateCPI : public engine::Component {
public:
    /// The model level whose arrival starts the fever.
    static constexpr int FeverLevel = 4;

    int gateModelIndex = 0;
    engine::List<engine::Ref<engine::SceneObject>> hands;  ///< One model for each level, each under a view of its own.
    float _gateCount = 0;                                  ///< Hits still needed.
    engine::Ref<engine::Text> _gateCountText;
    engine::Tween _scaleTween;
    int _fireRateIncrease = 20;
    float _animationDuration = 0.4f;  ///< Seconds of the flight to the runner.
    float _jumpPower = 1;
    engine::List<engine::MaterialPtr> _shineMaterials;  ///< What the arriving model wears, by level.

    void Init(int value, int modelLevel);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void SendUpgrade();
    void Land(engine::Ref<engine::SceneObject> view);
};
