#pragma once

#include "engine/Core.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The damage, range and fire-rate bars of the merge screen, and the chosen hero's income.
class WeaponStats : public engine::Component {
public:
    engine::Ref<engine::Slider> _filledDamage, _filledRange, _filledFireRate;
    engine::Ref<engine::Text> _income;
    /// Each bar's figure, as the row starts a run with it: the damage of a shot, volleys a second and metres of reach.
    /// Any may be missing.
    engine::Ref<engine::Text> _damageText, _fireRateText, _rangeText;

    void Refresh();
    /// Whether both slots of the highest unlocked hero are full.
    bool AreStatsMaxLevel() const;

private:
    void OnEnable() override { Refresh(); }
};
