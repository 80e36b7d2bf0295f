/*
 * Grows the city one square at a time and turns a tap on the tile at its edge into the next step
 * of the game. The number of laid squares drives nearly everything here: which template is used,
 * where the next square goes and what a tap does. `SpawnPrefab` is the single way in for a square:
 * the first frame replays the saved count through it, and later a won battle, a city unlock or a
 * key press adds more. It also keeps the tile, fences, pillars, corners and navigation mesh in
 * step with the layout. The longer scenes are sequences that wait between steps, so they test the
 * tile and the camera again before using them.
 */
#include "game/city/PrefabSpawner.h"

#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "game/city/Building.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/GridInputManager.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"
#include "game/city/RewardSystem.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Square.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/tutorials/IdleTutorial.h"

using namespace engine;

namespace {

constexpr float GrowSeconds = 0.5f;
constexpr float CameraSeconds = 1;
constexpr float FullCityZoom = 5;
constexpr float NewCityZoom = 10;
/// How far towards the gate of a full city the first look goes: enough for the gate and its sign in a narrow window,
/// with the headquarters still in sight.
constexpr float GateShare = 0.65f;
constexpr float ReturnSeconds = 0.75f;
/// How far beyond the squares' middles the corners stand, which the camera keeps within.
constexpr float CornerLow = 8, CornerHigh = 4;

const ObjectsDatabaseSO* Database() {
    const DataManager& data = DataManager::Instance();
    return data.IdleDataBase.get();
}

// Picks the template by whole cities laid: 15 squares give index 0, 16 give index 1, so a full
// city already asks for the next city's template. Past the end of the list the result is empty,
// which is how `SpawnPrefab` learns that no city follows.
Ref<SceneObject> EntryFor(const List<Ref<SceneObject>>& templates, int squares) {
    const int index = squares / PrefabSpawner::SquaresPerCity;
    return index < templates.Count() ? templates[index] : Ref<SceneObject>();
}

// The tolerance is relative, about 0.000004 for a distance of 4, with a tiny floor so that two
// values near zero can still match. It absorbs rounding in `CheckEdges` while keeping out diagonal
// neighbours, which stand about 5.66 apart when the sides are 4.
bool Approximately(float a, float b) {
    return std::abs(a - b) <=
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

void Smoke(Vec3 at) {
    const Ref<PrefabManager> prefabs = PrefabManager::Instance;
    if (prefabs && prefabs->SmokeParticle) LevelManager::Instance().GetOrAddPool(prefabs->SmokeParticle).Get(at);
}

// The scale is read before it is set to zero, because it is the size the tween grows back to. The
// object must therefore be at its full size when this is called: one that is still growing would
// end at whatever size it had reached.
void GrowIn(SceneObject& object, float delay) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(Vec3(0));
    tween::Scale(object, scale, GrowSeconds).Delayed(delay);
}

}  // namespace

Ref<SceneObject> PrefabSpawner::prefab() const {
    return Database() ? EntryFor(Database()->CitySquare, SquareCount()) : Ref<SceneObject>();
}

Ref<SceneObject> PrefabSpawner::gridNewAreaPrefab() const {
    return Database() ? EntryFor(Database()->CityNewAreaSquare, SquareCount()) : Ref<SceneObject>();
}

Ref<NavMeshSurface> PrefabSpawner::NavmeshSurface() const {
    const Ref<SceneObject> ground = GameManager::Instance().NavMeshSurface;
    return ground ? ground->Get<NavMeshSurface>() : Ref<NavMeshSurface>();
}

// A start position set beforehand wins; a zero one counts as not set and gives way to the
// spawner's own position.
void PrefabSpawner::OnCreate() {
    Instance = this;
    if (currentPosition == Vec3(0)) currentPosition = Position();
}

// Rebuilds the city by laying the saved number of squares again in the same order, so the spiral,
// the hidden fences and the gates end up as they were. The tile is made first because
// `SpawnPrefab` moves and dresses an existing tile, and creates one itself only when a city
// begins.
void PrefabSpawner::OnFirstFrame() {
    if (const Ref<SceneObject> tile = gridNewAreaPrefab()) gridNewAreaObject = MakeTile(tile);
    const int squares = DataManager::Instance().SpawnedSquareCount;
    for (int i = 0; i < squares; ++i) {
        if (!SpawnPrefab(true)) break;
    }
    PlaceCorners();
    if (!LookAtHallAndTile()) LookTowardsTheGate();
}

bool PrefabSpawner::LookAtHallAndTile() {
    // Once the tutorial has had its say, the city opens on its newest Main Hall and the tile that leads on, which is
    // the only way into a special mission: from the first look at the middle, the tile was at the window's edge or
    // beyond it, and a full city's gate had its sign under the bar of coins.
    const Ref<Square> tile = gridNewAreaObject;
    const Ref<CameraControlMovement> camera = CameraControlMovement::Instance;
    if (!tile || !camera) return false;
    if (Prefs::GetInt(PreferenceKeys::IdleTutorial, IdleTutorial::NotBegun) != IdleTutorial::Done) return false;
    const std::optional<Vec3> hall = NewestHall();
    if (!hall) return false;
    camera->BringIntoView(*hall, tile->Position());
    return true;
}

// Walks the records from the back, since new ones are appended, and takes the first headquarters
// that has cells. The result is the mean of its cells' world positions. It reads the saved records
// rather than the placed objects, and needs `PlacementSystem` just to convert cells. Nothing is
// returned without that system or without such a record.
std::optional<Vec3> PrefabSpawner::NewestHall() const {
    const PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (!placement) return std::nullopt;
    const List<PlacementData>& placed = DataManager::Instance().PlacementData;
    for (auto at = placed.rbegin(); at != placed.rend(); ++at) {
        if (at->BuildingType != BuildingType::Headquarter || at->occupiedPositions.empty()) continue;
        Vec3 middle(0);
        for (const Int3& cell : at->occupiedPositions) middle += placement->CellToWorld(cell);
        return middle / float(at->occupiedPositions.Count());
    }
    return std::nullopt;
}

void PrefabSpawner::LookTowardsTheGate() {
    // A full first city's way on is the gate on its far side, which the first look at the middle leaves at the
    // window's edge: the view starts most of the way to where the last square sent it.
    const Ref<Square> tile = gridNewAreaObject;
    const CameraControlMovement* camera = CameraControlMovement::Instance.Pointer();
    if (!tile || !tile->LastGateObject || !tile->LastGateObject->IsActiveSelf() || !camera || !camera->virtualCamera)
        return;
    SceneObject& view = camera->virtualCamera->Object();
    const Vec3 from = view.Position(), to = camera->FramePosition(tile->Position());
    // Height is kept from the present view, and only x and z move. If the gate's framing lies 10
    // units further along x, the view starts 6.5 units along, and the clamp then has the last
    // word.
    view.SetPosition(camera->ClampPosition(glm::mix(from, Vec3(to.x, from.y, to.z), GateShare)));
}

// The copy is switched on explicitly, so an inactive template works too. The template must carry a
// `Square`, as the result is dereferenced unchecked. The tile appears at `currentPosition`, so
// that has to be settled before the call.
Square& PrefabSpawner::MakeTile(const Ref<SceneObject>& prefab) {
    SceneObject& tile = prefab->Copy(currentPosition, {}, groundPrefabsParent);
    tile.SetActive(true);
    return *tile.Get<Square>();
}

// `n` is the count before this square and so its index; `m` is the count after it and so the index
// of the next one, whose place the tile marks. The order matters: the square is listed before
// `CheckEdges` so that the corners count it, `NextPosition` runs before the tile is moved, and
// `StandPillars` comes last because it reads which fences are still active.
bool PrefabSpawner::SpawnPrefab(bool initialStart) {
    const int n = SquareCount();
    const Ref<SceneObject> squarePrefab = prefab();
    // Past the last city that has templates, the city is as big as it gets.
    if (!squarePrefab) return false;

    // The first square of a later city. Square 16 starts the second one at x = 20 and z = 0, and
    // the spiral's counters go back to their first values so that it unwinds as in the first city.
    // The old tile stays behind as the passage between the two, and a fresh one takes over its
    // role.
    if (n > 0 && n % SquaresPerCity == 0) {
        currentPosition = {CityDistance * float(n / SquaresPerCity), currentPosition.y, 0};
        direction = stepsInCurrentDirection = 0;
        maxStepsInDirection = 1;
        if (const Ref<Square> passage = gridNewAreaObject) {
            SetActive(passage->GateBridgeObject, true);
            if (passage->UmbraPart) GrowIn(*passage->UmbraPart, 0);
            SetActive(passage->GateObject, false);
            SetActive(passage->LastGateObject, false);
            // A bridge now, which no tap opens.
            SetActive(passage->Sign, false);
        }
        if (const Ref<SceneObject> tile = gridNewAreaPrefab()) gridNewAreaObject = MakeTile(tile);
    }
    const List<Ref<SceneObject>>* places =
        CityTransformOrderList.empty() ? nullptr : &CityTransformOrderList[0].Transforms;
    // Square 20 takes entry 0 of the list, square 21 entry 1, and so on. When the list is missing
    // or too short, the square stays where the spiral has led. Only x and z are taken over, so the
    // height carries on unchanged.
    if (n >= FirstPlacedSquare && places && n - FirstPlacedSquare < places->Count()) {
        const Vec3 place = (*places)[n - FirstPlacedSquare]->LocalPosition();
        currentPosition.x = place.x;
        currentPosition.z = place.z;
    }

    SceneObject& squareObject = LevelManager::Instance().GetOrAddPool(squarePrefab).Get(currentPosition);
    squareObject.SetParent(groundPrefabsParent);
    Square& square = *squareObject.Get<Square>();
    spawnedPrefabs.push_back(square);
    CheckEdges(square);
    NextPosition();

    const int m = n + 1;
    if (const Ref<Square> tile = gridNewAreaObject) {
        SceneObject& tileObject = tile->Object();
        if (m % SquaresPerCity != 0) {
            // This is the same choice as for the square above, made for the next index, so that
            // the tile rests where the following call will lay its square. `currentPosition` has
            // already moved on at this point.
            if (m < FirstPlacedSquare || !places || m - FirstPlacedSquare >= places->Count()) {
                tileObject.SetPosition(currentPosition);
            } else {
                const Vec3 place = (*places)[m - FirstPlacedSquare]->Position();
                tileObject.SetPosition({place.x, tileObject.Position().y, place.z});
            }
            SetActive(tile->GateObject, false);
        } else if (m > SquaresPerCity) {
            // At the end of the second city `m` is 32: squares 20 to 31 have used entries 0 to 11,
            // and the last entry is left for the gate.
            if (places && !places->empty()) tileObject.SetPosition(places->back()->Position());
            tileObject.SetLocalAngles({0, -90, 0});
            SetActive(tile->GateObject, true);
            // The last city that has templates leads nowhere: its gate stands, without the sign that asks for a tap.
            const ObjectsDatabaseSO* database = Database();
            SetActive(tile->Sign, database && m / SquaresPerCity < database->CitySquare.Count());
            for (const int beside : {29, 30}) {
                if (beside < spawnedPrefabs.Count()) HideEdge(spawnedPrefabs[beside]->TopEdge);
            }
        } else {
            // The first city has just filled up. With a spiral that starts at (0, 0) and a spacing
            // of 4, squares 4 and 5 lie at (4, 4) and (4, 0) in x and z, on the right side of a
            // block of four by four. The tile goes to (8, 2), one step out and midway between
            // them, and their right fences come down to open the way.
            const SceneObject& fifth = spawnedPrefabs[5]->Object();
            const SceneObject& fourth = spawnedPrefabs[4]->Object();
            HideEdge(spawnedPrefabs[5]->RightEdge);
            HideEdge(spawnedPrefabs[4]->RightEdge);
            tileObject.SetLocalPosition({fifth.LocalPosition().x + unitDistance, fifth.LocalPosition().y,
                                         (fifth.LocalPosition().z + fourth.LocalPosition().z) / 2});
            SetActive(tile->GateObject, false);
            SetActive(tile->LastGateObject, true);
            // The ride to the gate and its message belong to the moment the city fills up in play.
            // A city that is merely being rebuilt skips them, and `OnFirstFrame` chooses the view
            // instead.
            if (!initialStart && CameraControlMovement::Instance) {
                CameraControlMovement& camera = *CameraControlMovement::Instance;
                camera.FrameTile(*tile, CameraSeconds);
                Schedule(CameraSeconds, &PrefabSpawner::ShowMaxBuildingMessagePanel);
                camera.ZoomTo(FullCityZoom, CameraSeconds);
            }
        }
    }
    // Squares and tile are brought to height 0 relative to their parent, whatever height
    // `currentPosition` or a hand-placed spot gave them.
    for (const Ref<Square>& laid : spawnedPrefabs) {
        const Vec3 local = laid->Object().LocalPosition();
        laid->Object().SetLocalPosition({local.x, 0, local.z});
    }
    if (gridNewAreaObject) {
        const Vec3 local = gridNewAreaObject->Object().LocalPosition();
        gridNewAreaObject->Object().SetLocalPosition({local.x, 0, local.z});
    }
    // Squares 17 and 18 are the second and third of the second city's spiral, at x = 16, so their
    // left fences face the first city and would close the passage. Waiting for 20 squares
    // guarantees that both indexes exist.
    if (m >= FirstPlacedSquare) {
        for (const int beside : {17, 18}) HideEdge(spawnedPrefabs[beside]->LeftEdge);
    }
    StandPillars();
    // During the replay the saved count is left alone, as it is the source of the loop. In play it
    // is raised here in memory; writing it to storage is up to the caller, as `RevealNewArea`
    // does.
    if (!initialStart) DataManager::Instance().SpawnedSquareCount = m;
    return true;
}

// Gathers both ends of each active fence, then lets a pillar stand if one of those ends lies
// within a tenth of half a square of it. With a spacing of 4, a square at (0, 0) with its left
// fence up gives (-2, -2) and (-2, 2), and a pillar within 0.2 of either stands. It has to run
// after every `HideEdge` of a call, or pillars would be left at fences that are gone.
void PrefabSpawner::StandPillars() {
    // The ends of the fences that still stand, each a corner of its square.
    const float half = unitDistance / 2;
    List<Vec2> ends;
    for (const Ref<Square>& laid : spawnedPrefabs) {
        const Vec3 at = laid->Position();
        const auto end = [&](const Ref<SceneObject>& edge, Vec2 first, Vec2 second) {
            if (!edge || !edge->IsActiveSelf()) return;
            ends.push_back(Vec2(at.x, at.z) + first * half);
            ends.push_back(Vec2(at.x, at.z) + second * half);
        };
        end(laid->LeftEdge, {-1, -1}, {-1, 1});
        end(laid->RightEdge, {1, -1}, {1, 1});
        end(laid->TopEdge, {-1, 1}, {1, 1});
        end(laid->BottomEdge, {-1, -1}, {1, -1});
    }
    for (const Ref<Square>& laid : spawnedPrefabs) {
        for (const Ref<PillarChecker>& pillars : laid->Pillars) {
            if (!pillars) continue;
            const Vec3 corner = pillars->Object().Position();
            pillars->Standing = std::ranges::any_of(
                ends, [&](Vec2 end) { return glm::distance(end, Vec2(corner.x, corner.z)) < 0.1f * half; });
            pillars->CheckPillars();
        }
    }
}

// Steps along the present leg and turns when the leg is done. The leg grows by one after every
// second turn, so the lengths run 1, 1, 2, 2, 3, 3. From (0, 0) with a spacing of 4 the squares go
// to (-4, 0), (-4, 4), (0, 4), (4, 4), (4, 0) and onwards.
void PrefabSpawner::NextPosition() {
    constexpr Vec3 Legs[] = {axis::Left, axis::Forward, axis::Right, axis::Back};
    currentPosition += Legs[direction] * unitDistance;
    if (++stepsInCurrentDirection < maxStepsInDirection) return;
    stepsInCurrentDirection = 0;
    direction = (direction + 1) % 4;
    if (direction == 0 || direction == 2) ++maxStepsInDirection;
}

// Opens the fences between a new square and each neighbour exactly one spacing away, on both
// sides, so that joined squares form one open area. As diagonal squares fail the distance test, a
// neighbour differs along one axis, and the first branch that fits names the shared side. The
// corners and the navigation mesh are then renewed, which happens for each square laid, during the
// replay too.
void PrefabSpawner::CheckEdges(Square& square) {
    const Vec3 at = square.Position();
    for (const Ref<Square>& other : spawnedPrefabs) {
        if (other.Pointer() == &square) continue;
        const Vec3 there = other->Position();
        if (!Approximately(glm::distance(at, there), unitDistance)) continue;
        if (at.x > there.x + 0.01f) {
            HideEdge(square.LeftEdge), HideEdge(other->RightEdge);
        } else if (at.x < there.x - 0.01f) {
            HideEdge(square.RightEdge), HideEdge(other->LeftEdge);
        } else if (at.z > there.z + 0.01f) {
            HideEdge(square.BottomEdge), HideEdge(other->TopEdge);
        } else if (at.z < there.z - 0.01f) {
            HideEdge(square.TopEdge), HideEdge(other->BottomEdge);
        }
    }
    PlaceCorners();
    for (const Ref<Square>& laid : spawnedPrefabs) {
        for (const Ref<PillarChecker>& pillars : laid->Pillars) {
            if (pillars && pillars->Object().IsActive()) pillars->CheckPillars();
        }
    }
    if (const Ref<NavMeshSurface> surface = NavmeshSurface()) surface->BuildNavMesh();
}

// Without squares the bounds would still be infinite, hence the early return.
void PrefabSpawner::PlaceCorners() {
    if (spawnedPrefabs.empty()) return;
    Vec3 low(Infinity), high(-Infinity);
    for (const Ref<Square>& laid : spawnedPrefabs) {
        low = glm::min(low, laid->Position());
        high = glm::max(high, laid->Position());
    }
    if (bottomLeftCorner) bottomLeftCorner->SetPosition({low.x - CornerLow, 0, low.z - CornerLow});
    if (topRightCorner) topRightCorner->SetPosition({high.x - CornerHigh, 0, high.z - CornerHigh});
}

void PrefabSpawner::OnFrame() {
    if (Input::KeyPressed(Key::Z)) SpawnPrefab(false);
    CheckIfClickNewLevel();
    GameManager& game = GameManager::Instance();
    if (game.RoadParent) {
        // The road shows whenever the game is outside the loadout, and within it just while the
        // special-mission panel is open.
        const bool missionShown = IdleCanvas::Instance && IdleCanvas::Instance->SpecialMissionPanel &&
                                  IdleCanvas::Instance->SpecialMissionPanel->Object().IsActive();
        game.RoadParent->SetActive(!game.IsGameInLoadout() || missionShown);
    }
}

// A tap takes two steps: the press is remembered if the ray meets the tile or something beneath it
// in the hierarchy, and the release acts on it. Each new press first forgets the old one, so a
// release can never act on an earlier press that began on the tile. The glide is tested again on
// release, as one may have begun in between.
void PrefabSpawner::CheckIfClickNewLevel() {
    if (!gridNewAreaObject) return;
    if (Input::PointerPressed()) {
        _tilePress = std::nullopt;
        if (GridInputManager::IsPointerOverUI()) return;
        // The tile is tapped where it rests, not where a glide towards it happens to be passing.
        if (CameraControlMovement::Instance && CameraControlMovement::Instance->IsGliding()) return;
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()));
        if (hit && hit->collider->Object().IsUnder(gridNewAreaObject->Object())) _tilePress = Input::PointerPosition();
        return;
    }
    if (!Input::PointerReleased() || !_tilePress) return;
    const Vec2 pressed = *_tilePress;
    _tilePress = std::nullopt;
    // A drag that starts on the tile pans the view.
    if (glm::distance(Input::PointerPosition(), pressed) > ::CameraControlMovement::DragThreshold) return;
    if (CameraControlMovement::Instance && CameraControlMovement::Instance->IsGliding()) return;
    // With 17 squares the city has room and a mission opens; with 16 or 32 it is full, and the
    // buildings' levels decide between the unlock and the levels panel.
    if (SquareCount() % SquaresPerCity != 0) {
        ShowSpecialMissionPanel();
    } else if (AllBuildingMaxLevel()) {
        StartNewThemeCityUnlock();
    } else {
        ShowBuildingLevelsPanel();
    }
}

// Entries without a building do not hold the city back, and neither does an empty list or the
// absence of `PlacementSystem`.
bool PrefabSpawner::AllBuildingMaxLevel() const {
    if (!PlacementSystem::Instance) return true;
    return std::ranges::all_of(PlacementSystem::Instance->placedObjectClass, [](const ::PlacedObjectClass& placed) {
        return !placed.PlacedObject || placed.BuildingLevel == placed.PlacedObject->TopLevel();
    });
}

void PrefabSpawner::StartNewThemeCityUnlock() {
    if (!_unlocking) Run(NewThemeCityUnlock());
}

Sequence PrefabSpawner::NewThemeCityUnlock() {
    const ObjectsDatabaseSO* database = Database();
    const int squares = SquareCount();
    if (squares % SquaresPerCity != 0 || !database || squares / SquaresPerCity >= database->CitySquare.Count())
        co_return;
    _unlocking = true;
    co_await Seconds(0.75f);

    if (gridNewAreaObject) {
        if (gridNewAreaObject->GateDoorLeft) tween::RotateLocal(*gridNewAreaObject->GateDoorLeft, {0, -90, 0}, 1);
        if (gridNewAreaObject->GateDoorRight) tween::RotateLocal(*gridNewAreaObject->GateDoorRight, {0, 270, 0}, 1);
    }
    if (CameraControlMovement::Instance) CameraControlMovement::Instance->ZoomTo(NewCityZoom, 1);
    co_await Seconds(1);

    Log::Info("Unlocked New City");
    if (!gridNewAreaObject) {
        if (const Ref<SceneObject> tile = gridNewAreaPrefab()) gridNewAreaObject = MakeTile(tile);
    }
    for (int i = 0; i < 4; ++i) SpawnPrefab(false);

    DataManager& data = DataManager::Instance();
    const int now = SquareCount();
    List<Int3> cells = data.HeadquarterInitialPos;
    // The first headquarters' cells are shifted along x to the new city. With 20 squares laid that
    // is 40 cells, which at 0.5 each make 20 world units, the place where the second city starts.
    for (Int3& cell : cells) cell.x += 2 * now;
    const PlacementData headquarters{cells, BuildingType::Headquarter, ThemeType::UmbraCity, 1,
                                     fmt::format("Headquarter(Clone){}", now % SquaresPerCity - 4)};
    // The record is added before `LoadDataFromDataManager` below, so that the placement system's
    // own data includes it.
    data.PlacementData.push_back(headquarters);
    PlacementSystem* placement = PlacementSystem::Instance.Pointer();
    if (placement) {
        // The count tells whether a building really was created; without that test, the last entry
        // could be an older building, which would then shrink and grow again.
        const int before = placement->placedObjectClass.Count();
        placement->CreateBuildingAtPositions(headquarters.occupiedPositions, headquarters.BuildingType,
                                             headquarters.ThemeType, headquarters.BuildingLevel,
                                             headquarters.BuildingName);
        placement->LoadDataFromDataManager();
        if (placement->placedObjectClass.Count() > before) {
            Building& building = *placement->placedObjectClass.back().PlacedObject;
            if (building.BuildingCam && CameraControlMovement::Instance)
                CameraControlMovement::Instance->MoveTo(building.BuildingCam->Position(), GrowSeconds);
            GrowIn(building.Object(), GrowSeconds);
        }
    }
    // Read before the loop, since the last square is among those set to zero there. The tile grows
    // to the same scale.
    const Vec3 squareScale = spawnedPrefabs.back()->Object().LocalScale();
    for (int i = std::max(0, now - 4); i < now; ++i) {
        spawnedPrefabs[i]->Object().SetLocalScale(Vec3(0));
        tween::Scale(spawnedPrefabs[i]->Object(), squareScale, GrowSeconds).Delayed(GrowSeconds);
    }
    if (gridNewAreaObject) {
        gridNewAreaObject->Object().SetLocalScale(Vec3(0));
        tween::Scale(gridNewAreaObject->Object(), squareScale, GrowSeconds).Delayed(GrowSeconds);
    }
    // Half a second of delay and half a second of growth end after one second, so the mesh is
    // built again, and the panel opens, when the squares have reached their size.
    Schedule(1, [this] {
        if (const Ref<NavMeshSurface> surface = NavmeshSurface()) surface->BuildNavMesh();
    });
    Schedule(1, &PrefabSpawner::NewCityUnlockPanel);
    if (RewardSystem::Instance) RewardSystem::Instance->LevelUpHeadquarter(0, ThemeType::UmbraCity);
    _unlocking = false;
}

void PrefabSpawner::ShowBuildingLevelsPanel() {
    IdleCanvas* hud = IdleCanvas::Instance.Pointer();
    if (!hud) return;
    SetActive(hud->MaxLevelMessagePanel, false);
    if (gridNewAreaObject) SetActive(gridNewAreaObject->HandTutorial, false);
    SetActive(hud->BuildingLevelsPanel, true);
    hud->DisableBuildingPanel();
}

void PrefabSpawner::NewCityUnlockPanel() {
    if (IdleCanvas::Instance) SetActive(IdleCanvas::Instance->NewCityUnlockPanel, true);
}

// It is scheduled to run as the ride to the gate ends, so the view it stores is the one at the
// gate, not the one the player had before the ride.
void PrefabSpawner::ShowMaxBuildingMessagePanel() {
    if (const Ref<CameraControlMovement> camera = CameraControlMovement::Instance; camera && camera->virtualCamera) {
        LastCamPos = camera->virtualCamera->Object().Position();
        LastCamOrtSize = camera->LensValue();
    }
    if (IdleCanvas::Instance) SetActive(IdleCanvas::Instance->MaxLevelMessagePanel, true);
    if (gridNewAreaObject) SetActive(gridNewAreaObject->HandTutorial, true);
}

// Relies on `ShowMaxBuildingMessagePanel` having stored a view; until then both values are at
// their zero defaults.
void PrefabSpawner::ReturnOriginalCamPos() {
    if (const Ref<CameraControlMovement> camera = CameraControlMovement::Instance) {
        camera->MoveTo(LastCamPos, ReturnSeconds);
        camera->ZoomTo(LastCamOrtSize, ReturnSeconds);
    }
}

void PrefabSpawner::ShowNewArea() {
    Run(RevealNewArea());
}

// The camera watches the tile until the square is due and is then let go, because `SpawnPrefab`
// moves the tile on and a camera still following would leave the new square. For the same reason
// smoke is raised twice: before the call where the square appears, and after it where the tile has
// gone.
Sequence PrefabSpawner::RevealNewArea() {
    const Ref<VirtualCamera> camera = CameraManager::Instance().TutorialBuildingCam;
    if (camera && gridNewAreaObject) camera->follow = camera->lookAt = gridNewAreaObject->Object();
    co_await Seconds(0.75f);
    if (camera) camera->Object().SetActive(true);
    co_await Seconds(1);
    if (camera) camera->follow = camera->lookAt = {};
    if (gridNewAreaObject) Smoke(gridNewAreaObject->Position());
    SpawnPrefab(false);
    // The tile has gone on to the next spot, which may lie far from where the city's view stands: the view waits
    // there, behind the tutorial's camera, so that the player comes back to the way on.
    // With the newest hall in sight too, so that the view is not left on the tile with the city cut off.
    if (CameraControlMovement::Instance && gridNewAreaObject) {
        if (const std::optional<Vec3> hall = NewestHall()) {
            CameraControlMovement::Instance->FrameBoth(*hall, gridNewAreaObject->Position(), ReturnSeconds);
        } else {
            CameraControlMovement::Instance->FrameTile(*gridNewAreaObject, ReturnSeconds);
        }
    }
    // The square is the battle's whole prize: it is kept at once, and the win that promised it is settled with it.
    DataManager::Instance().NewAreaWon = false;
    // `SpawnPrefab` has already raised the square count, so this one save holds both the new
    // square and the settled win.
    DataManager::Instance().SaveData();
    if (gridNewAreaObject) Smoke(gridNewAreaObject->Position());
    co_await Seconds(0.75f);
    if (camera) camera->Object().SetActive(false);
}

namespace {

/// What the city shows while no mission is being manned, and hides while one is.
void ShowCityControls(IdleCanvas& canvas, bool shown) {
    SetActive(canvas.BuildingsPanel, shown);
    SetActive(canvas.BuildingButton, shown);
    SetActive(canvas.HomeButton, shown);
    SetActive(canvas.CardButton, shown);
}

void SetPlacementView(bool on) {
    if (CameraControlMovement::Instance) SetActive(CameraControlMovement::Instance->heroPlacementVirtualCamera(), on);
}

}  // namespace

void PrefabSpawner::ShowSpecialMissionPanel() {
    const Ref<IdleCanvas> canvas = IdleCanvas::Instance;
    if (!canvas || !canvas->SpecialMissionPanel) return;
    SetActive(canvas->SpecialMissionPanel->Object(), true);
    ShowCityControls(*canvas, false);
    for (const auto& panel :
         {canvas->CantPlaceNotificationObject, canvas->BuildingStatsPanel, canvas->BuildingLevelsPanel})
        SetActive(panel, false);
    SetPlacementView(true);
}

void PrefabSpawner::DisableSpecialMissionPanel() {
    const Ref<IdleCanvas> canvas = IdleCanvas::Instance;
    if (!canvas || !canvas->SpecialMissionPanel) return;
    ::SpecialMissionPanel& panel = *canvas->SpecialMissionPanel;
    // The heroes chosen are left in `CurrentHeroIndexes`, which the next choice appends to and the battle never reads.
    for (const Ref<Hand>& hand : std::exchange(panel.CurrentHands, {})) hand->SendToPool();
    panel.Object().SetActive(false);
    ShowCityControls(*canvas, true);
    // The builders'-limit notice stays hidden: nothing asked for another building, so it would only puzzle.
    SetPlacementView(false);
}

void PrefabSpawner::NextLevel() {
    const Ref<::SpecialMissionPanel> panel = SpecialMissionPanel::Instance;
    // With nobody seated the button does nothing and the panel stays open.
    if (!panel || panel->CurrentHands.empty()) return;
    GameManager& game = GameManager::Instance();
    game.Player->SetWeaponsMixed(panel->CurrentHands.Count(), SuperHeroType::Weblin, panel->CurrentHeroIndexes);
    game.SwitchState(GameStateName::GameInProgress);
}

// The edge colliders are on just while a building's ghost exists. The fourth square is the
// entrance: while the saved count is exactly 4 it shows its gate in place of the wall, and from
// the fifth square on the wall. Elsewhere the wall gives way whenever the square's own gate is
// active.
void Square::OnFrame() {
    const bool placing = PreivewSystem::Instance && PreivewSystem::Instance->previewObject;
    for (const Ref<Collider>& edge : {LeftEdgeCollider, RightEdgeCollider, TopEdgeCollider, BottomEdgeCollider}) {
        if (edge) edge->SetEnabled(placing);
    }
    const PrefabSpawner* spawner = PrefabSpawner::Instance.Pointer();
    const bool entrance =
        spawner && spawner->spawnedPrefabs.Count() > 3 && spawner->spawnedPrefabs[3].Pointer() == this;
    if (entrance) {
        const bool newGame = DataManager::Instance().SpawnedSquareCount == 4;
        if (GateWallMesh) GateWallMesh->SetEnabled(!newGame);
        SetActive(GateObject, newGame);
    } else if (GateWallMesh) {
        GateWallMesh->SetEnabled(!(GateObject && GateObject->IsActiveSelf()));
    }
}
