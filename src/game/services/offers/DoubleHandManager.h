#pragma once

#include "game/core/flow/Singleton.h"

/// The timed booster that starts each run with two hands.
class DoubleHandManager : public PersistentSingleton<DoubleHandManager> {
public:
    std::optional<engine::DateTime> DoubleHandActiveUntil;

    bool DoubleHandActive() const { return false; }
    void ActivateDoubleHand(int /*minutes*/) {}
};
