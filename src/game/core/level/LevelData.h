#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/runner/GateEnumType.h"

/// Something that can be put on the road, in one or more looks. Items are told apart by identity.
struct LevelItem {
    engine::List<engine::Ref<engine::SceneObject>> prefabs;

    /// Drawn anew at every call; none when there are no templates.
    engine::Ref<engine::SceneObject> prefab() const;
};

using LevelItemPtr = std::shared_ptr<const LevelItem>;

/// The lanes in which an item's copies stand. 0 places nothing.
enum class ObstaclePlacement : int {
    Left = 1,
    Center = 2,
    Right = 3,
    LeftAndCenter = 4,
    CenterAndRight = 5,
    LeftAndRight = 6,
    LeftCenterRight = 7,
    Random = 8,
    RandomSingle = 9,
    RandomDouble = 10,
};

/// One item of a level.
struct Obstacle {
    LevelItemPtr LevelItem;
    ::GateEnumType GateEnumType = ::GateEnumType::RandomDefault;
    ::ObstaclePlacement ObstaclePlacement{};
    // The value that a lane's gate or crowd gets is at least the minimum and below the maximum.
    int LeftValueMin = 0, LeftValueMax = 0;
    int CenterValueMin = 0, CenterValueMax = 0;
    int RightValueMin = 0, RightValueMax = 0;
    float xSpace = 1.3f;  ///< From the middle to the left and right lanes.
    float zSpace = 0;     ///< From this item to the next.
};

/// From `MinLevel` to `MaxLevel`, both included, a template goes into the generator's pool this many times.
struct LevelChance {
    int MinLevel = 0;
    int MaxLevel = 0;
    int CountInRandomPool = 1;
};

/// An item as the generator knows it, with how often it turns up.
struct ObstacleForEditor : Obstacle {
    int DefaultCountInRandomPool = 1;  ///< At levels that none of the chances covers.
    engine::List<LevelChance> LevelPoolSettings;
};

/// A kind of road piece.
struct Track {
    LevelItemPtr prefab;
    bool Spawn1stObstacle = false;
    bool Spawn2ndObstacle = false;
};

struct TrackForEditor : Track {
    int DefaultCountInRandomPool = 1;
    engine::List<LevelChance> LevelPoolSettings;
};

/// A level: its items in road order, its length and its finish.
struct LevelData {
    int Level = 0;
    bool Generated = false;
    engine::List<Obstacle> Obstacles;
    engine::List<LevelItemPtr> Roads;  ///< Only their number matters: the pieces take the current road look.
    engine::Ref<engine::SceneObject> FinishLine;
};

using LevelDataPtr = std::shared_ptr<LevelData>;
