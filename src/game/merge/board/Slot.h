#pragma once

#include "engine/Core.h"
#include "game/runner/RunnerEnums.h"

/// One of a hero's two weapon slots; the crystal in it adds to the hand's stats. Its parent is the hero's slot group.
class Slot : public engine::Component {
public:
    ::SlotType SlotType = ::SlotType::Uneffective;
    int WeaponIndex = 0;  ///< The hero whose hand it upgrades.
    int _totalLevel = 0;  ///< Upgrade steps of both of that hero's slots together.
    int MinLevel = 0;
    int MaxLevel = 0;

    float CurrentDamage() const { return 0; }
    float CurrentFireRate() const { return 0; }
    float CurrentRange() const { return 0; }

    /// Tells the hands which ammunition the slot gives.
    void RefreshLevelText();
};
