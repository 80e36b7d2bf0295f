#pragma once

#include "engine/Core.h"

/// Where a marketing run's hands lie on the road until the row comes to pick them up.
class FastHandSwitchCpi : public engine::Component {
public:
    engine::Ref<engine::SceneObject> triggerView;

    void ForceSwitch();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
