#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolSettings.h"

enum class LevelManagerObjectType : int;

namespace KorvelEngine::Scripts::Spawner {

/// What makes a spawner spawn. A custom one waits to be called.
enum class SpawnerType : int { Timed = 0, Distance = 1, Custom = 2 };

enum class PoolingMethod : int {
    OriginalOrder = 0,
    OriginalOrderSequential = 1,
    RandomBetweenObjects = 2,
    RandomPoolSizeBased = 3
};

/// Puts pooled objects where it stands: every so often, or whenever it has moved far enough along z from the last.
class Spawner : public engine::Component {
public:
    SpawnerType Type = SpawnerType::Timed;
    bool UseLevelManager = false;  ///< Take from the level's feed instead of `Pools`.
    LevelManagerObjectType ObjectType{};
    bool OnlySpawnWhileGameInProgress = true;
    float InitialDelay = 0;            ///< Seconds from its creation.
    engine::List<PoolSettings> Pools;  ///< Gives objects only when it holds exactly one entry.
    Scripts::Spawner::PoolingMethod PoolingMethod = Scripts::Spawner::PoolingMethod::RandomPoolSizeBased;
    bool CanPoolSameObjectTwice = true;
    engine::Vec3 MinimumSize{1}, MaximumSize{1};
    bool PreserveRatio = true;                          ///< One draw between the sizes' x serves all three axes.
    engine::Vec3 MinimumRotation{}, MaximumRotation{};  ///< Degrees.
    float MinSpawnTime = 0.5f, MaxSpawnTime = 2;        ///< Seconds.
    engine::Vec3 MinimumGap{1}, MaximumGap{1};          ///< Only z counts.
    bool CalculateObjectSize = false;                   ///< Gaps are between ends instead of between middles.
    int SpawnCountAtStart = 0;                          ///< Steps by which it moves ahead after a reset.

    engine::Ref<engine::SceneObject> GetGameObject();
    engine::Ref<engine::SceneObject> Spawn(engine::Vec3 position);
    engine::Ref<engine::SceneObject> Spawn() { return Spawn(Position()); }
    virtual void CheckDistanceSpawn();
    virtual void DistanceSpawn(engine::Vec3 position);
    virtual void TimeSpawn();
    void ResetSpawner();

    /// Zero when there is none.
    engine::Vec3 LastSpawnedPosition() const;
    static engine::Vec3 GetSize(const engine::SceneObject& object);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Sequence Advance();
    float DrawGap() const;
    float HalfLength(engine::Vec3 size) const { return CalculateObjectSize ? size.z / 2 : 0; }

    float _timeUntilNextSpawn = 0;
    float _timeSinceLastSpawn = 0;
    engine::Ref<engine::SceneObject> _lastSpawnedTransform;
    engine::Vec3 _lastSpawnedSize{};
    float _nextSpawnDistance = 0;
    float _startTime = 0;
    engine::Vec3 _startLocalPos{};
    int _spawnCountAtStart = 0;
    engine::SequenceHandle _advance;
};

}  // namespace KorvelEngine::Scripts::Spawner

using KorvelEngine::Scripts::Spawner::PoolingMethod;
using KorvelEngine::Scripts::Spawner::Spawner;
using KorvelEngine::Scripts::Spawner::SpawnerType;
