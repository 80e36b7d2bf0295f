#pragma once

#include "engine/Core.h"

/// On each stand's collider in the city: a tap seats the selected hero on stand place `index`.
class Stand : public engine::Component {
public:
    int index = 0;

private:
    void OnColliderPressed() override;
};

/// A stand's pointer for the city tutorial. It does nothing itself.
class StandHolder : public engine::Component {
public:
    engine::Ref<engine::SceneObject> HandTutorialObj;
};
