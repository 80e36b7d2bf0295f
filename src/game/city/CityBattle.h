#pragma once

#include "game/runner/enemies/WaveLevelData.h"

class EnemySpawner;

/// A special mission's enemies: once the battle starts, the spawner sends in the waves of the mission that the city's
/// square count has reached, so that each square won makes the next battle harder.
class CityBattle : public engine::Component {
public:
    struct Mission {
        int FromSquare = 0;  ///< The first count of squares that meets these waves.
        engine::List<::Waves> Waves;
    };

    engine::Ref<EnemySpawner> Spawner;
    engine::List<Mission> Missions;  ///< By rising `FromSquare`.

    /// The last mission whose `FromSquare` the count has reached; the first one below it.
    const Mission* MissionFor(int squares) const;
    bool HasStarted() const { return _started; }

private:
    void OnFrame() override;

    bool _started = false;
};
