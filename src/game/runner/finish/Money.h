#pragma once

#include "game/runner/finish/Pickup.h"

/// A coin, dropped by a thief or a money tank.
class Money : public Pickup {
public:
    /// Never less than what one human pays.
    int Value() const;
    void SendToPool();
};
