#pragma once

#include "game/marketing/TimedSpawner.h"

/// Sends people running across the marketing area from one side, one after another.
class HumanSpawner : public TimedSpawner {
public:
    int moneyAmount = 1;                                     ///< Shown when one of its people is hit.
    bool IsLeftSide = false;                                 ///< Its people run to the right.
    engine::List<engine::Ref<engine::SceneObject>> Prefabs;  ///< Templates, each with a `SimulationHuman`.
    float zOffset = 5;                                       ///< Spread of the start depth either way.

    void SendHuman() override;
    /// A copy of a template drawn at random, under the spawner; none without templates.
    engine::Ref<engine::SceneObject> GetRandomHuman();
};
