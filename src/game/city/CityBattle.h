#pragma once

#include "game/runner/enemies/WaveLevelData.h"

class EnemySpawner;

/// A special mission's enemies: once the battle starts, the spawner sends in the waves of the mission that the city's
/// square count has reached, so that each square won makes the next battle harder. The field is won only when the last
/// wave is in and down, not whenever it happens to be clear between two enemies.
class CityBattle : public engine::Component {
public:
    struct Mission {
        int FromSquare = 0;           ///< The first count of squares that meets these waves.
        float Spacing = 1.5f;         ///< Seconds between two enemies of a wave, on average.
        engine::List<::Waves> Waves;  ///< Each one's `NextWaveCountDown` is its pause after the wave before.
    };

    engine::Ref<EnemySpawner> Spawner;
    engine::List<Mission> Missions;  ///< By rising `FromSquare`.

    /// The last mission whose `FromSquare` the count has reached; the first one below it.
    const Mission* MissionFor(int squares) const;
    bool HasStarted() const { return _started; }

    /// What the mission panel says of the mission that this count of squares meets, so that a player knows what
    /// comes before seating anyone: "3 enemies in 1 wave", and how many of them are big.
    std::string Strength(int squares) const;
    /// What a player who has just lost can do now to win next time, most telling first, one line each: seat the heroes
    /// who sat out, build, use or raise the lab as this city allows, summon cards, win levels for more heroes.
    static std::string LossAdvice();

private:
    void OnFrame() override;
    engine::Sequence SendIn(Mission mission);
    void Stop();

    bool _started = false;
    static inline int _seated = 0;  ///< How many hands the last battle started with.
    engine::SequenceHandle _sending;
};
