#pragma once

#include "game/runner/finish/Pickup.h"

/// A diamond.
class Gem : public Pickup {
public:
    /// Never less than the hero's money multiplier.
    int Value() const;
    void SendToPool();
};
