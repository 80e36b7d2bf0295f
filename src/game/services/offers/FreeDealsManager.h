#pragma once

#include "game/core/flow/Singleton.h"

/// The shop's daily free deals.
class FreeDealsManager : public PersistentSingleton<FreeDealsManager> {
public:
    /// Shows the dot on the shop tab while a deal waits.
    void CheckNotDot() {}
};
