#pragma once

#include "engine/Core.h"

/// What the player's cards add to the city side. A placeholder until the cards come: every bonus is 0.
class CardManager : public engine::Component {
public:
    static inline engine::Ref<CardManager> Instance;

    float CardsFireRate() const { return 0; }
    float CardsRange() const { return 0; }
    float CardsDamage() const { return 0; }
    /// In percent.
    float CardsCritChance() const { return 0; }
    float CardsCritDamage() const { return 0; }
    /// Coins a second that each gold mine makes on top of its own.
    float CardsIncome() const { return 0; }
    /// In percent, off building upgrade times.
    float CardsTimeDiscountPercent() const { return 0; }
    /// In percent, off building upgrade prices.
    float CardsPriceDiscountPercent() const { return 0; }
    /// Extra hero stands before a special mission.
    int SlotCount() const { return 0; }
    int CardsDiamondCount() const { return 0; }
    /// In percent.
    float CardsDiamondDropChance() const { return 0; }

private:
    void OnCreate() override { Instance = this; }
};
