// The half of LevelManager that puts the current level on the road.

#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spawner.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/Layers.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/gates/Gate.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;
using Place = ObstaclePlacement;

namespace {

constexpr int RewardedGateLevel = 10;  // It turns up above this level.
constexpr float RewardedGateAhead = 20;
constexpr float RewardedGateBeforeLine = 6;  // Short of the finish line, so as not to stand on it or its banner.
constexpr float LastItemsSeconds = 1.5f;     // How long items keep coming once the finish is down.

// Turns the random placements into a fixed one; a fixed one, or 0, comes back as it is.
Place Resolve(Place placement) {
    // The order matters to the ranges below, whose upper end is left out: singles at 0 to 2, pairs
    // at 3 to 5, all three lanes at 6.
    constexpr Place Choices[] = {Place::Center,         Place::Left,           Place::Right,
                                 Place::LeftAndCenter,  Place::CenterAndRight, Place::LeftAndRight,
                                 Place::LeftCenterRight};
    switch (placement) {
        case Place::Random: return Choices[Random::Range(0, 7)];
        case Place::RandomSingle: return Choices[Random::Range(0, 3)];
        case Place::RandomDouble: return Choices[Random::Range(3, 6)];
        default: return placement;
    }
}

// Expects a resolved placement: 0 or one still random matches no lane and so fills none.
bool Fills(Place placement, Place lane) {
    switch (placement) {
        case Place::LeftAndCenter: return lane != Place::Right;
        case Place::CenterAndRight: return lane != Place::Left;
        case Place::LeftAndRight: return lane != Place::Center;
        case Place::LeftCenterRight: return true;
        default: return lane == placement;
    }
}

int DrawValue(const Obstacle& item, Place lane) {
    switch (lane) {
        case Place::Left: return Random::Range(item.LeftValueMin, item.LeftValueMax);
        case Place::Center: return Random::Range(item.CenterValueMin, item.CenterValueMax);
        case Place::Right: return Random::Range(item.RightValueMin, item.RightValueMax);
        default: return 0;
    }
}

/// The current hero again when no other is unlocked.
int DrawOtherHero(int current) {
    const int highest = DataManager::Instance().WeaponMaxIndex;
    // With only hero 0 to choose from, the loop below would never end.
    if (highest <= 0) return current;
    int other = current;
    while (other == current) other = Random::Range(0, highest + 1);
    return other;
}

}  // namespace

Ref<SceneObject> LevelManager::GetFromPool(LevelManagerObjectType type) {
    if (!_currentLevelData) return {};
    if (type == LevelManagerObjectType::Obstacles) return NextItem();
    if (type == LevelManagerObjectType::Roads) return NextRoad();
    return {};
}

// Builds the next item under a fresh holder, which the caller gets to put on the road.
Ref<SceneObject> LevelManager::NextItem() {
    // Counted before the checks, so an item without a look still uses up its turn and the next
    // call moves on.
    const int index = _obstacleIndex++;
    if (!_currentLevelData->Obstacles.HasIndex(index)) return {};
    const Obstacle& item = _currentLevelData->Obstacles[index];
    // This draw only names the holder and shows that there is a look; each lane draws its own
    // again.
    const Ref<SceneObject> look = item.LevelItem ? item.LevelItem->prefab() : nullptr;
    if (!look) return {};

    SceneObject& holder = CreateObject(look->Name() + "Root");
    holder.Add<Die>();
    PlaceLanes(holder, item);
    return holder;
}

void LevelManager::PlaceLanes(SceneObject& holder, const Obstacle& item) {
    const Place placement = Resolve(item.ObstaclePlacement);
    // Tested on one random draw, so the looks of an item should either all carry the hero tag or
    // all lack it.
    if (placement == Place::LeftAndRight && item.LevelItem->prefab()->HasTag(Tags::HeroGate))
        return PlaceHeroPair(holder, item);
    for (const Place lane : {Place::Left, Place::Center, Place::Right})
        if (Fills(placement, lane)) AddObstacle(holder, item, lane);
}

// Offers the current hero beside another one, on sides chosen by chance.
void LevelManager::PlaceHeroPair(SceneObject& holder, const Obstacle& item) {
    const int current = WeaponManager::Instance().CurrentWeaponIndex();
    const int heroes[] = {current, DrawOtherHero(current)};
    // 0 puts the current hero on the left, 1 on the right.
    const int left = Random::Range(0, 2);
    AddObstacle(holder, item, Place::Left, GateEnumType(heroes[left]));
    AddObstacle(holder, item, Place::Right, GateEnumType(heroes[1 - left]));
}

SceneObject& LevelManager::AddObstacle(SceneObject& holder, const Obstacle& item, Place lane,
                                       std::optional<GateEnumType> kind) {
    // Parented before it is placed, since the lane's shift below is local to the holder.
    SceneObject& copy = GetOrAddPool(item.LevelItem->prefab()).Get().SetParent(holder);
    const int value = DrawValue(item, lane);
    // A crowd takes the value as its power, a gate takes it along with its kind, and other items
    // ignore it.
    if (const Ref<HumanGroup> crowd = copy.Get<HumanGroup>()) {
        crowd->SetPower(value);
    } else if (const Ref<Gate> gate = copy.Get<Gate>()) {
        gate->SetValue(value, kind.value_or(item.GateEnumType));
    }
    const float side = lane == Place::Left ? -1.0f : lane == Place::Right ? 1.0f : 0.0f;
    // With an `xSpace` of 1.3, the left copy shifts by -1.3 and the right one by 1.3, on top of
    // the offset it already has.
    return copy.SetLocalPosition(copy.LocalPosition() + axis::Right * (side * item.xSpace));
}

// Hands out as many pieces as the level lists, then the finish once, then nothing. The pieces laid
// by `Reset` are not counted: a level listing 10 gets 13.
Ref<SceneObject> LevelManager::NextRoad() {
    const bool piecesLeft = _roadIndex < _currentLevelData->Roads.Count();
    if (!piecesLeft && !_finished) return PlaceFinish();
    ++_roadIndex;
    return piecesLeft ? &TakeRoadPiece() : nullptr;
}

SceneObject& LevelManager::TakeRoadPiece(Vec3 position) {
    return GetOrAddPool(GameManager::Instance().CurrentRoadData().Road).Get(position);
}

// Ends the road feed, even for a level that has no finish object to return.
Ref<SceneObject> LevelManager::PlaceFinish() {
    _finished = true;
    const CpiManager& marketing = CpiManager::Instance();
    // Hand-made levels get neither the extra gate nor the timed stop of their items; in marketing
    // mode generated ones need the flag as well.
    if (_currentLevelData->Generated && (!marketing.CpiModeActive || marketing.StopObstacleSpawnerOnFinish)) {
        // Once the road spawner has put the finish where it goes.
        if (DataManager::Instance().Level > RewardedGateLevel) Schedule(0, &LevelManager::PlaceRewardedGate);
        Schedule(marketing.CpiModeActive ? 0 : LastItemsSeconds, &LevelManager::DisableObstacleSpawner);
    }
    GameManager::Instance().RoadSpawner->SetEnabled(false);

    if (!_currentLevelData->FinishLine) return {};
    SceneObject& finish = GetOrAddPool(_currentLevelData->FinishLine).Get();
    _currentFinish = finish.Get<FinishRoad>();
    return finish;
}

void LevelManager::PlaceRewardedGate() {
    if (!RewardedGate) return;
    const float side = Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const Vec3 lastItem = GameManager::Instance().ObstacleSpawner->LastSpawnedPosition();
    // With the last item at z 200 this gives 220; a finish line at 215 pulls it back to 209.
    Vec3 at = lastItem + Vec3(side, 0, RewardedGateAhead);
    if (_currentFinish && _currentFinish->_finishLine)
        at.z = std::min(at.z, _currentFinish->_finishLine->Position().z - RewardedGateBeforeLine);
    GetOrAddPool(RewardedGate).Get(at);
}

void LevelManager::DisableObstacleSpawner() {
    GameManager::Instance().ObstacleSpawner->SetEnabled(false);
}

// Does nothing when no finish has been placed since the last call.
void LevelManager::ResetFinish() {
    // Forgotten afterwards: by the next call the same hand may be out again, serving the row.
    if (const Ref<FinishRoad> finish = std::exchange(_currentFinish, {})) finish->WeaponSendToPool();
}
