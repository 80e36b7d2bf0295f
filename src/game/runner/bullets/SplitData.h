#pragma once

#include "engine/Core.h"

/// The fan in which a split shot leaves.
struct SplitData {
    int splitCount = 0;
    engine::List<int> splitRadius;  ///< An angle for each bullet, in degrees from +x towards +z: 90 is straight ahead.

    static engine::Vec3 GetPointOnCircle(float radius, float angle) {
        return {std::cos(engine::Radians(angle)) * radius, 0, std::sin(engine::Radians(angle)) * radius};
    }
};

/// One bullet's place in a fan.
struct SplitAngleData {
    int seed = -1;     ///< Its index; -1 for a single bullet.
    engine::Vec3 pos;  ///< From the start of the flight to its end.
    float angle = 0;
    engine::Vec3 finalPos;  ///< The point in the world that it aims at.
};
