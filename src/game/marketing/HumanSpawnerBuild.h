#pragma once

#include "engine/Core.h"

class HumanSpawner;

/// Sends people up a building of the marketing area, each from a start point other than the last one's.
class HumanSpawnerBuild : public engine::Component {
public:
    int moneyAmount = 5;
    engine::Ref<HumanSpawner> humanSpawner;                 ///< Whose templates it uses.
    engine::List<engine::Ref<engine::SceneObject>> points;  ///< Where climbs start.
    float SpawnRate = 0.5f;
    float _nextSpawn = 0;
    float InitialDelay = 1;
    float InitialDelayOffset = 0.5f;
    float SpawnRateOffset = 0.1f;
    int _lastSpawnedIndex = -1;

    void SendHuman();
    /// A point other than the last one's; with a single point that one again, and -1 with none.
    int GetRandomIndex();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
