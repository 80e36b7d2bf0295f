#pragma once

#include "engine/Core.h"

class Enemy;

/// A kind of enemy that waves can ask for.
struct EnemyObject {
    engine::Ref<::Enemy> Enemy;  ///< A pooled template.
};

/// So many enemies of one kind.
struct IndividualWave {
    EnemyObject EnemyType;
    int EnemyCount = 0;
};

/// One wave, whose enemies come mixed.
struct Waves {
    engine::List<::IndividualWave> IndividualWave;
    float NextWaveCountDown = 0;
};

/// The waves of one level, in their order.
struct WaveLevelData {
    int Level = 0;
    engine::List<::Waves> Waves;
};

/// The waves of every level.
struct Levels {
    engine::List<WaveLevelData> WaveLevels;
};
