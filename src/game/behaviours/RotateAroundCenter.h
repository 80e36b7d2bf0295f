#pragma once

#include "engine/Core.h"

/// Turns its object about the upright through the middle of its colliders, or through itself when it has none.
class RotateAroundCenter : public engine::Component {
public:
    float rotationSpeed = 5;  ///< Degrees a second.
    bool rotate = true;

private:
    void OnFrame() override;
    engine::Vec3 Center() const;
};
