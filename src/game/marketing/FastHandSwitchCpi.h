#pragma once

#include "engine/Core.h"

/// Lets the row's hands lie on the road, as the bad view, until the runner reaches this trigger and picks them up.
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
