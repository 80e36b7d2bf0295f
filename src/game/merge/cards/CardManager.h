#pragma once

#include "engine/Core.h"

/// What the player's cards add to a city battle. A placeholder until the cards come: every bonus is 0.
class CardManager : public engine::Component {
public:
    static inline engine::Ref<CardManager> Instance;

    float CardsFireRate() const { return 0; }
    float CardsRange() const { return 0; }
    float CardsDamage() const { return 0; }
    /// In percent.
    float CardsCritChance() const { return 0; }
    float CardsCritDamage() const { return 0; }

private:
    void OnCreate() override { Instance = this; }
};
