#pragma once

#include "game/core/flow/Singleton.h"

/// The items that pets wear.
class PetItemEconomy : public Singleton<PetItemEconomy> {
public:
    /// Loads and puts on the items of every socket that has not been loaded yet.
    void CheckSockets() {}
    /// Opens a chest that a video has paid for.
    void RewardedChest() {}
};
