#pragma once

#include "game/runner/enemies/WaveLevelData.h"

/// Sends in enemies at a spawn point, wave by wave or as an endless feed, and keeps those of the waves active.
class EnemySpawner : public engine::Component {
public:
    static inline engine::Ref<EnemySpawner> Instance;

    engine::Ref<engine::SceneObject> _enemySpawnPoint;
    float spawnSpread = 1.5f;  ///< How far left or right of the spawn point an enemy may come in, in metres.
    engine::List<WaveLevelData> _levelList;  ///< The player's level is the index.
    engine::SequenceHandle WaveEnumerator;
    bool EnemiesSpawned = false;
    int SpawnedEnemiesCount = 0;  ///< In the current wave.

    const engine::List<WaveLevelData>& LevelList() const { return _levelList; }
    /// How many waves have been sent in whole.
    int CurrentLevelWaveIndex() const { return _currentLevelWaveIndex; }
    const engine::List<engine::Ref<Enemy>>& CurrentEnemies() const { return _currentEnemies; }

    /// Every wave of the player's level; nothing when the level has none.
    engine::Sequence StartWave();
    /// The first two items of the first level, over and over while the game is in progress.
    engine::Sequence StartLevelWave();
    engine::Sequence StartCountdown();
    void EnableEnemies();
    bool CheckIfPlayerWon() const;
    /// The wave's templates, one for each enemy, in a random order.
    static engine::List<engine::Ref<Enemy>> Shuffled(const Waves& wave);
    /// Sends in one enemy of that template at the spawn point, to be woken with the others.
    void Spawn(engine::SceneObject& original);

    void UpdateExp(float /*exp*/) {}
    void ResetWaveStats() {}
    void ResetEnemies() {}

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Null when the list has no entry for the player's level.
    const WaveLevelData* CurrentLevel() const;
    engine::SceneObject& TakeFromPool(engine::SceneObject& original) const;

    int _currentLevelWaveIndex = 0;
    engine::List<engine::Ref<Enemy>> _currentEnemies;
    float _time = 0;
};
