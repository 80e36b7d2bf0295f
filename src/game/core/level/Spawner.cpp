/*
 * Places objects from the level's feed or from a single pool, on a timer or by distance travelled.
 * Each frame first passes the start delay and the game-in-progress check, then goes to the timed
 * or the distance branch, and both end in `Spawn`. The distance branch remembers the last object,
 * its size and the gap after it, and works out the next place from these. A reset forgets that
 * object and moves the spawner ahead in steps, which the same distance check then fills.
 */
#include "game/core/level/Spawner.h"

#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/random/RandomExtension.h"

using namespace engine;

namespace KorvelEngine::Scripts::Spawner {
namespace {

constexpr float RoadPieceLength = 20;

}  // namespace

void Spawner::OnCreate() {
    for (PoolSettings& pool : Pools) pool.Init();
    _startTime = Time::Now();
    _startLocalPos = Object().LocalPosition();
}

void Spawner::OnFirstFrame() {
    if (Type == SpawnerType::Timed) _timeUntilNextSpawn = Random::Range(MinSpawnTime, MaxSpawnTime);
}

void Spawner::OnFrame() {
    if (OnlySpawnWhileGameInProgress && !GameManager::Instance().IsGameInProgress()) return;
    if (Time::Now() - _startTime < InitialDelay) return;
    if (Type == SpawnerType::Distance) {
        CheckDistanceSpawn();
    } else if (Type == SpawnerType::Timed) {
        // Time adds up only in frames that get past the checks above, so a halted game does not
        // use up the wait.
        if (_timeSinceLastSpawn > _timeUntilNextSpawn) TimeSpawn();
        _timeSinceLastSpawn += Time::Delta();
    }
}

// Time beyond the wait is dropped, so a long frame gives one object and not several.
void Spawner::TimeSpawn() {
    Spawn();
    _timeUntilNextSpawn = Random::Range(MinSpawnTime, MaxSpawnTime);
    _timeSinceLastSpawn = 0;
}

void Spawner::CheckDistanceSpawn() {
    // With no active last object there is no distance to wait for.
    const bool hasLast = _lastSpawnedTransform && _lastSpawnedTransform->IsActive();
    if (!hasLast || Position().z > LastSpawnedPosition().z + _nextSpawnDistance + HalfLength(_lastSpawnedSize))
        DistanceSpawn(Position());
}

void Spawner::DistanceSpawn(Vec3 position) {
    const Ref<SceneObject> spawned = Spawn(position);
    if (!spawned) {
        // Widens the wait by another gap, so that the next try after a standing object comes
        // further along the road.
        _nextSpawnDistance += DrawGap();
        return;
    }
    const Vec3 size = GetSize(*spawned);
    if (_lastSpawnedTransform) {
        // Measures from the last object and not from the spawner, so that a frame's overshoot does
        // not add to the gap. With sizes counted, a last object of length 20 at z 40, a gap of 5
        // and a new one of length 10 give 40 + 5 + 10 + 5 = 60.
        position.z = LastSpawnedPosition().z + _nextSpawnDistance + HalfLength(_lastSpawnedSize) + HalfLength(size);
        spawned->SetPosition(position);
    }
    _lastSpawnedSize = size;

    const LevelManager& levels = LevelManager::Instance();
    const LevelDataPtr& level = levels.CurrentLevelData();
    const int lastFed = levels.ObstacleIndex() - 1;
    if (level && lastFed >= level->Obstacles.Count()) return;
    // Behind a level item the gap is that item's own `zSpace`; road pieces, and anything spawned
    // without a level, get a drawn one.
    const bool followsItem = level && lastFed >= 0 && !spawned->NameContains("Road");
    _nextSpawnDistance = followsItem ? level->Obstacles[lastFed].zSpace : DrawGap();
    _lastSpawnedTransform = spawned;
}

Ref<SceneObject> Spawner::GetGameObject() {
    if (UseLevelManager) return LevelManager::Instance().GetFromPool(ObjectType);
    return Pools.Count() == 1 ? Pools.front().GetFromPool() : nullptr;
}

Ref<SceneObject> Spawner::Spawn(Vec3 position) {
    const Ref<SceneObject> object = GetGameObject();
    if (!object) return {};
    object->SetLocalScale(PreserveRatio ? Vec3(Random::Range(MinimumSize.x, MaximumSize.x))
                                        : RandomExtension::Between(MinimumSize, MaximumSize));
    object->SetPosition(position).SetAngles(RandomExtension::Between(MinimumRotation, MaximumRotation));
    return object->SetActive(true);
}

void Spawner::ResetSpawner() {
    _lastSpawnedTransform = {};
    _spawnCountAtStart = 0;
    Object().SetLocalPosition(_startLocalPos);
    // The old sequence must end before a new one starts, as both would move the object and share
    // one counter.
    _advance.Stop();
    if (SpawnCountAtStart > 0) _advance = Run(Advance());
}

// A step every other frame leaves the distance check time to fill the road behind it.
Sequence Spawner::Advance() {
    const bool feedsRoad = UseLevelManager && ObjectType == LevelManagerObjectType::Roads;
    const float step = feedsRoad ? RoadPieceLength : std::max(MinimumGap.z, MaximumGap.z);
    for (; _spawnCountAtStart < SpawnCountAtStart; ++_spawnCountAtStart) {
        co_await EndOfFrame();
        co_await EndOfFrame();
        Object().SetLocalPosition(Object().LocalPosition() + axis::Forward * step);
    }
}

float Spawner::DrawGap() const {
    return Random::Range(MinimumGap.z, MaximumGap.z);
}

Vec3 Spawner::LastSpawnedPosition() const {
    return _lastSpawnedTransform ? _lastSpawnedTransform->Position() : Vec3(0);
}

// Zero when nothing can be measured, which makes the gap count from the object's middle.
Vec3 Spawner::GetSize(const SceneObject& object) {
    if (const Ref<PoolableObject> poolable = object.Get<PoolableObject>()) return poolable->Size();
    return Pooling::MeasureSize(object).value_or(Vec3(0));
}

}  // namespace KorvelEngine::Scripts::Spawner
