#pragma once

#include "engine/Core.h"

/// A person of the marketing area who climbs a building, then dives off it.
class ClimberHuman : public engine::Component {
public:
    /// 17, 22 or 27, drawn anew at every read.
    int randomHeight() const { return 5 * engine::Random::Range(3, 6) + 2; }

    void StartClimb();
};
