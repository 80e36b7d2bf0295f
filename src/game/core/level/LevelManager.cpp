#include "game/core/level/LevelManager.h"

#include "game/city/Building.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/pooling/PoolHelper.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/fever/TeseractRocketCube.h"
#include "game/services/analytics/MmpManager.h"

using namespace engine;

namespace {

/// Under the row and just ahead; the road spawner goes on from there.
constexpr Vec3 FirstRoadPieces[] = {{0, 1, 5}, {0, 1, 25}, {0, 1, 45}};

void EraseAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

bool StaysOut(std::string_view key) {
    constexpr std::string_view Kept[] = {"Chest", "SingleSquare", "HandWorldCanvas"};
    return std::ranges::any_of(Kept, [&](std::string_view word) { return key.find(word) != key.npos; });
}

/// The city gives its buildings back itself when it closes; while it is loaded, the menu state that a battle there ends
/// in must leave them standing.
bool StaysInTheCity(const ObjectPool& pool) {
    if (!GameManager::HasInstance() || !GameManager::Instance().IsIdleScene || !pool.GameObjectToPool) return false;
    return bool(pool.GameObjectToPool->Get<Building>());
}

}  // namespace

ObjectPool& LevelManager::GetOrAddPool(SceneObject& object, std::string_view poolName, std::optional<int> count) {
    if (poolName.empty()) {
        const Ref<PoolableObject> poolable = object.Get<PoolableObject>();
        poolName = poolable && !poolable->PoolName.empty() ? poolable->PoolName : object.Name();
    }
    _key = poolName;
    for (const std::string_view noise : {"(Clone)", " ", "(1)"}) EraseAll(_key, noise);

    // Entered before it is filled, since the first copies may ask for it in their enable steps.
    const auto [entry, isNew] = _pools.try_emplace(_key, object, 0);
    if (isNew) entry->second.Fill(count.value_or(InitialObjectCount));
    // A pool that was founded by a live copy outlasts it.
    if (!entry->second.GameObjectToPool) entry->second.GameObjectToPool = object;
    return entry->second;
}

void LevelManager::FreePools() {
    for (auto& [key, pool] : _pools)
        if (!StaysOut(key) && !StaysInTheCity(pool)) pool.FreeAll();
}

void LevelManager::OnFirstFrame() {
    DataManager& data = DataManager::Instance();
    data.LoadData();
    const bool inCity = GameManager::Instance().IsIdleScene;
    if (_useFirstLevel) {
        _currentLevel = (inCity ? IdleLevels : Levels).front()->Level;
    } else {
        _currentLevel = inCity ? data.SpawnedSquareCount : data.Level;
    }
}

void LevelManager::Reset() {
    for (const Ref<TeseractRocketCube>& cube : std::exchange(_teseracts, {}))
        if (cube) cube->SendToPool();
    _knownTeseracts.clear();
    _finished = false;
    _roadIndex = _obstacleIndex = 0;

    if (GameManager::Instance().IsIdleScene) {
        _currentLevelData = IdleLevels.front();
    } else {
        const LevelDataPtr* known =
            Levels.Find([&](const LevelDataPtr& level) { return level->Level == _currentLevel; });
        _currentLevelData = known ? *known : GenerateLevelData(_currentLevel);
        // Not in the city, whose few enemies count themselves in as soon as they are copied.
        if (PoolHelper::HasInstance()) PoolHelper::Instance().PrepareLevel(*_currentLevelData);
    }

    ScoreManager::Instance().ResetCoins();
    DiamondManager::Instance().ResetCurrentLevelAmount();
    for (const Vec3& position : FirstRoadPieces) TakeRoadPiece(position);
}

void LevelManager::NextLevel() {
    MmpManager::Instance().SendLevelCompletedEvent();
    DataManager::Instance().Level = ++_currentLevel;
}

void LevelManager::AddTeseractCube(TeseractRocketCube& cube) {
    const auto place = std::ranges::lower_bound(_knownTeseracts, cube.Id());
    if (place != _knownTeseracts.end() && *place == cube.Id()) return;
    _knownTeseracts.insert(place, cube.Id());
    _teseracts.push_back(cube);
}

List<Ref<TeseractRocketCube>> LevelManager::PassedVisibleTeseracts(Vec3 position) const {
    List<Ref<TeseractRocketCube>> passed;
    for (const Ref<TeseractRocketCube>& cube : _teseracts)
        if (cube && cube->Object().IsActive() && cube->Position().z > position.z) passed.push_back(cube);
    return passed;
}
