#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

#include <optional>

namespace engine {
class NavMeshSurface;
}
class Square;

/// The hand-placed spots of the squares from number 20 on.
struct CityTransformOrderList {
    engine::List<engine::Ref<engine::SceneObject>> Transforms;  ///< The last is also the full second city's tile.
};

/// Lays the city's squares out, 16 to a city, along an outward spiral, and keeps the tile where the next one comes.
/// A tap on that tile is the way forward: a special mission while the city has room; once it is full, the levels
/// panel while a building is below its top, else the next city.
class PrefabSpawner : public engine::Component {
public:
    static constexpr int SquaresPerCity = 16;
    /// From this square on, squares go to the hand-placed spots.
    static constexpr int FirstPlacedSquare = 20;
    /// How far apart the cities stand along x, in world units.
    static constexpr float CityDistance = 20;

    static inline engine::Ref<PrefabSpawner> Instance;

    engine::Ref<Square> gridNewAreaObject;
    engine::Ref<engine::SceneObject> groundPrefabsParent;
    engine::List<engine::Ref<Square>> spawnedPrefabs;
    float unitDistance = 4;
    engine::Ref<engine::SceneObject> bottomLeftCorner, topRightCorner;
    engine::Vec3 currentPosition{};
    int direction = 0;  ///< 0 towards -x, 1 towards +z, 2 towards +x, 3 towards -z.
    int maxStepsInDirection = 1;
    int stepsInCurrentDirection = 0;
    std::string DescriptionMessage;
    engine::Sprite NewAreaIcon;
    engine::List<::CityTransformOrderList> CityTransformOrderList;
    engine::Vec3 LastCamPos{};
    float LastCamOrtSize = 0;

    /// The templates of the next square and tile; none when no city follows.
    engine::Ref<engine::SceneObject> prefab() const;
    engine::Ref<engine::SceneObject> gridNewAreaPrefab() const;
    engine::Ref<engine::NavMeshSurface> NavmeshSurface() const;

    /// Adds one square; false when the next city has no templates.
    bool SpawnPrefab(bool initialStart);
    void NextPosition();
    void CheckEdges(Square& square);
    void HideEdge(const engine::Ref<engine::SceneObject>& edge) { SetActive(edge, false); }
    void PlaceCorners();
    /// Leaves a post only where a fence that stands ends, so that none stands inside joined squares.
    void StandPillars();
    /// On entry, brings a full city's gate into the first look.
    void LookTowardsTheGate();
    /// Opens the view on the newest Main Hall and the tile; false where it leaves the view alone.
    bool LookAtHallAndTile();
    /// Where the newest city's main hall stands, from the record.
    std::optional<engine::Vec3> NewestHall() const;
    void CheckIfClickNewLevel();
    bool AllBuildingMaxLevel() const;
    /// Starts the unlock of the next city, unless one is under way.
    void StartNewThemeCityUnlock();
    engine::Sequence NewThemeCityUnlock();
    bool IsUnlocking() const { return _unlocking; }

    void ShowBuildingLevelsPanel();
    void NewCityUnlockPanel();
    void ShowMaxBuildingMessagePanel();
    void ReturnOriginalCamPos();
    /// Reveals the square that the last battle opened.
    void ShowNewArea();
    /// Opens the special-mission panel over the stands, with the view on them.
    void ShowSpecialMissionPanel();
    /// The panel's way out: the seated heroes step down and the city's controls come back.
    void DisableSpecialMissionPanel();
    /// The panel's OK: the seated heroes go to battle.
    void NextLevel();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Sequence RevealNewArea();
    Square& MakeTile(const engine::Ref<engine::SceneObject>& prefab);
    int SquareCount() const { return spawnedPrefabs.Count(); }

    engine::Transient<bool> _unlocking;
    /// Where a press on the tile went down; it opens the tile only if it is let go there, a tap and not a drag.
    engine::Transient<std::optional<engine::Vec2>> _tilePress;
};
