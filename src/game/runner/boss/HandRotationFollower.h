#pragma once

#include "engine/Core.h"

/// Turns the row towards the point that the player aims at.
class HandRotationFollower : public engine::Component {
public:
    engine::Vec3 _lookAtPoint;
    float LookSpeed = 5;

    void UpdateHandRotation(engine::Vec3 point) { _lookAtPoint = point; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};
