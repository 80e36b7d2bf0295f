#pragma once

#include "game/marketing/TimedSpawner.h"

class HumanSpawner;

/// Sends people up a building of the marketing area, each from a start point other than the last one's.
class HumanSpawnerBuild : public TimedSpawner {
public:
    int moneyAmount = 5;
    engine::Ref<HumanSpawner> humanSpawner;                 ///< Whose templates it uses.
    engine::List<engine::Ref<engine::SceneObject>> points;  ///< Where climbs start.
    int _lastSpawnedIndex = -1;

    void SendHuman() override;
    /// A point other than the last one's; with a single point that one again, and -1 with none.
    int GetRandomIndex();
};
