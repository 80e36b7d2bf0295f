#pragma once

#include "engine/Core.h"

/// Sends people running across the marketing area from one side, one after another.
class HumanSpawner : public engine::Component {
public:
    int moneyAmount = 1;                                     ///< Shown when one of its people is hit.
    bool IsLeftSide = false;                                 ///< Its people run to the right.
    engine::List<engine::Ref<engine::SceneObject>> Prefabs;  ///< Templates, each with a `SimulationHuman`.
    float zOffset = 5;                                       ///< Spread of the start depth either way.
    float SpawnRate = 0.5f;  ///< Seconds, on top of the initial delay, between two people.
    float _nextSpawn = 0;    ///< Game time of the last one plus the rate.
    float InitialDelay = 1;  ///< Seconds before the first.
    float InitialDelayOffset = 0.5f;
    float SpawnRateOffset = 0.1f;

    void SendHuman();
    /// A copy of a template drawn at random, under the spawner; none without templates.
    engine::Ref<engine::SceneObject> GetRandomHuman();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
