#pragma once

#include "engine/Core.h"

/// Sends one of its people on its way, then another after each wait; each spawner says how a person sets off.
class TimedSpawner : public engine::Component {
public:
    float SpawnRate = 0.5f;           ///< Seconds, on top of the initial delay, between two people.
    float _nextSpawn = 0;             ///< Game time of the last one plus the rate.
    float InitialDelay = 1;           ///< Seconds before the first.
    float InitialDelayOffset = 0.5f;  ///< Spread of the initial delay either way, drawn once.
    float SpawnRateOffset = 0.1f;     ///< Spread of the rate either way, drawn once.

    virtual void SendHuman() = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
