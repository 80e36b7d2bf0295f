#pragma once

#include <optional>
#include <set>

#include "game/core/flow/Singleton.h"
#include "game/core/level/LevelData.h"
#include "game/core/pooling/ObjectPool.h"

class FinishRoad;
class TeseractRocketCube;

/// The two things that spawners ask the level for.
enum class LevelManagerObjectType : int { Roads = 1, Obstacles = 2 };

/// Owns every pool, chooses or generates the level of a run, and feeds it to the spawners piece by piece.
class LevelManager : public PersistentSingleton<LevelManager> {
public:
    int InitialObjectCount = 1;   ///< Copies in a new pool, unless its first user asks for a count.
    bool _useFirstLevel = false;  ///< Start at the first hand-made level instead of the saved one.
    engine::Ref<engine::SceneObject> DefaultFinishLine;
    engine::Ref<engine::SceneObject> RewardedGate;  ///< The extra gate before the finish.
    bool _skipFeverGate = false;
    /// What the generator adds by its own rules. One without an item is left out.
    ObstacleForEditor RandomHandGate, FireGate, IceGate, LightningGate, Teseract, FeverGate, SpecialAddWeaponGate;
    engine::List<LevelDataPtr> Levels;      ///< Hand-made ones, then those generated since the game started.
    engine::List<LevelDataPtr> IdleLevels;  ///< Of city battles; the first is used.
    bool LevelPassed = false;               ///< From a win until the menu has seen it.
    engine::List<ObstacleForEditor> Obstacles;
    engine::List<TrackForEditor> Tracks;
    int HeroGateIndex = 0;         ///< Advanced by the gates of marketing scenes.
    bool NewHandUnlocked = false;  ///< From the prize hand until the win screen and menu have seen it.

    // Pools

    /// The pool of a template or of any copy of it. Only the first call for a key decides its template and size.
    ObjectPool& GetOrAddPool(engine::SceneObject& object, std::string_view poolName = {},
                             std::optional<int> count = {});
    ObjectPool& GetOrAddPool(const engine::Ref<engine::SceneObject>& object) { return GetOrAddPool(*object); }
    /// Takes everything back, except the merge grid's crystals, the city's squares and the hands' health bars, and
    /// while the city is loaded its placed buildings.
    void FreePools();

    // Levels

    /// Prepares a run and lays the first pieces of road.
    void Reset();
    void NextLevel();
    /// Also appends it to `Levels`, so that a lost level is played again unchanged.
    LevelDataPtr GenerateLevelData(int level);
    /// A random one of those whose template's name contains `nameFilter`; null when there is none.
    static const ObstacleForEditor* GenerateObstacle(const engine::List<ObstacleForEditor>& templates,
                                                     std::string_view nameFilter = {});
    /// None before the first run.
    const LevelDataPtr& CurrentLevelData() const { return _currentLevelData; }
    /// How many items have been asked for in this run; it counts on past the level's last.
    int ObstacleIndex() const { return _obstacleIndex; }

    // The feed

    /// The next road piece, the finish after the last, or the holder of the next item. None when they are used up.
    engine::Ref<engine::SceneObject> GetFromPool(LevelManagerObjectType type);
    /// Puts one copy of an item into a lane of its holder.
    engine::SceneObject& AddObstacle(engine::SceneObject& holder, const Obstacle& item, ObstaclePlacement lane,
                                     std::optional<GateEnumType> kind = {});
    void DisableObstacleSpawner();
    /// Gives back the prize hand of the last run's finish.
    void ResetFinish();

    void AddTeseractCube(TeseractRocketCube& cube);
    /// The loose cubes that are out and further along the road than `position`.
    engine::List<engine::Ref<TeseractRocketCube>> PassedVisibleTeseracts(engine::Vec3 position) const;

private:
    void OnFirstFrame() override;

    void ApplyAbShift();
    engine::List<ObstacleForEditor> BuildRandomPool(int level) const;
    void AddFeverItems(LevelData& data) const;
    void AddSpecialGates(LevelData& data) const;

    engine::Ref<engine::SceneObject> NextItem();
    engine::Ref<engine::SceneObject> NextRoad();
    engine::Ref<engine::SceneObject> PlaceFinish();
    void PlaceRewardedGate();
    void PlaceLanes(engine::SceneObject& holder, const Obstacle& item);
    void PlaceHeroPair(engine::SceneObject& holder, const Obstacle& item);
    engine::SceneObject& TakeRoadPiece(engine::Vec3 position = {});

    engine::Transient<std::map<std::string, ObjectPool, std::less<>>> _pools;  ///< Entries are never removed.
    std::string _key;  ///< Where pool keys are spelt out, so that finding a pool allocates nothing.
    LevelDataPtr _currentLevelData;
    int _currentLevel = 1;
    int _roadIndex = 0;
    int _obstacleIndex = 0;
    bool _finished = false;
    engine::Ref<FinishRoad> _currentFinish;
    engine::List<engine::Ref<TeseractRocketCube>> _teseracts;
    std::vector<engine::Handle> _knownTeseracts;  ///< Sorted. Spares searching a list of thousands.
    bool _abReady = false;
};
