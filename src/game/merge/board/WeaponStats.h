#pragma once

#include "engine/Core.h"

/// The damage, range and fire-rate bars of the merge screen.
class WeaponStats : public engine::Component {
public:
    void Refresh() {}
    /// Whether both slots of the highest unlocked hero are full.
    bool AreStatsMaxLevel() const { return false; }
};
