#pragma once

#include "engine/Core.h"
#include "game/runner/RunnerEnums.h"

class GridPart;

/// One of a hero's two weapon slots; the crystal in it adds to the hand's stats. Its parent is the hero's slot group.
class Slot : public engine::Component {
public:
    ::SlotType SlotType = ::SlotType::Uneffective;
    engine::Ref<::GridPart> _gridPart;

    // Given by the roster at start-up.
    int WeaponIndex = 0;  ///< The hero whose hand it upgrades.
    int _totalLevel = 0;  ///< Upgrade steps of both of that hero's slots together.
    int MinLevel = 0;
    int MaxLevel = 0;

    int TotalLevel() const { return std::max(1, _totalLevel); }
    /// Of the crystal that is saved for its cell; 0 without one.
    int CurrentLevel() const;

    // A hero's two slots share each stat by the number of levels that they span.
    float MaxDamage() const;
    float MaxFireRate() const;
    float MaxRange() const;
    float CurrentDamage() const { return MaxDamage() * Fullness(); }
    float CurrentFireRate() const { return MaxFireRate() * Fullness(); }
    float CurrentRange() const { return MaxRange() * Fullness(); }

    /// Tells the hands which ammunition the slot gives.
    void RefreshLevelText();

private:
    void OnEnable() override;
    void OnDisable() override;

    int Span() const { return MaxLevel - MinLevel + 1; }
    /// How many of its levels the crystal reaches.
    int Step() const { return std::clamp(CurrentLevel() + 1 - MinLevel, 0, std::max(0, Span())); }
    float Fullness() const { return CurrentLevel() > 0 && Span() > 0 ? float(Step()) / float(Span()) : 0; }
    float ShareOf(float start, float increment) const;
};
