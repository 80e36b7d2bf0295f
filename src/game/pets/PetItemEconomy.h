#pragma once

#include "game/core/flow/Singleton.h"

/// The items that pets wear. A placeholder until the pets come: it holds no items yet.
class PetItemEconomy : public Singleton<PetItemEconomy> {
public:
    /// Will load and put on the items of every socket not loaded yet; does nothing until the pets come.
    void CheckSockets() {}
    /// Will open a chest that a video has paid for; does nothing until the pets come.
    void RewardedChest() {}
};
