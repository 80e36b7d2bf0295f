#pragma once

#include "engine/Core.h"
#include "game/merge/board/SlotType.h"

namespace engine {
class Text;
}

class Chest;
class GridPart;

/// One of a hero's two weapon slots; the crystal in it adds to the hand's stats. Its parent is the hero's slot group.
class Slot : public engine::Component {
public:
    ::SlotType SlotType = ::SlotType::Uneffective;
    engine::Ref<::GridPart> _gridPart;
    engine::Ref<engine::Text> _levelRangeText;

    // Given by the roster at start-up.
    int WeaponIndex = 0;  ///< The hero whose hand it upgrades.
    int _totalLevel = 0;  ///< Upgrade steps of both of that hero's slots together.
    int MinLevel = 0;
    int MaxLevel = 0;

    int TotalLevel() const { return std::max(1, _totalLevel); }
    engine::Ref<::GridPart> GridPart() const { return _gridPart; }
    const std::string& UniqueID() const;
    engine::Ref<::Chest> Chest() const;
    bool IsEmpty() const { return !Chest(); }
    /// Of its crystal.
    engine::Color Color() const;

    /// Of its crystal, or 0. The city shows no board, and goes by the saved record.
    int CurrentLevel() const;
    int UpgradeIndex() const { return std::min(CurrentLevel(), MaxLevel) - MinLevel; }
    /// The highest that it has ever held.
    int HighestLevel() const;
    /// How many levels it spans.
    int Span() const { return MaxLevel - MinLevel + 1; }

    // A hero's two slots share each stat by the number of levels that they span.
    float MaxDamage() const;
    float MaxFireRate() const;
    float MaxRange() const;
    float CurrentDamage() const { return MaxDamage() * Fullness(); }
    float CurrentFireRate() const { return MaxFireRate() * Fullness(); }
    float CurrentRange() const { return MaxRange() * Fullness(); }

    /// Also tells the hands which ammunition the slot gives.
    void RefreshLevelText();
    /// A crystal of that level was dropped on the slot and sent back: its range says why for a moment, in red.
    void ShowRefusal(int level);

private:
    void OnEnable() override;
    void OnFirstFrame() override { RefreshLevelText(); }
    void OnDisable() override;

    void ShowRange() const;
    void EndRefusal();
    /// How many of its levels a crystal of that level reaches.
    int StepOf(int level) const { return std::clamp(level + 1 - MinLevel, 0, std::max(0, Span())); }
    float Fullness() const { return Span() > 0 ? float(StepOf(CurrentLevel())) / float(Span()) : 0; }
    float ShareOf(float start, float increment) const;

    std::optional<engine::Color> _rangeColor;  ///< The range's own, while it shows a refusal.
};
