#pragma once

#include "game/core/flow/Singleton.h"

/// The timed booster that starts each run with two hands.
class DoubleHandManager : public PersistentSingleton<DoubleHandManager> {
public:
    bool DoubleHandActive() const { return false; }
};
