/*
 * Builds the city's scene, and a showcase that opens it on a ready-made save. Each helper adds one
 * group of objects and returns the component that others need; BuildCityScene links these and
 * passes them on in a CityScene to the recipes for the interface, the mission and the tutorial.
 * Some parts are also handed to the game and camera managers, and the database is taken from the
 * data manager, which must hold it by then. The showcase writes its record to the store, builds
 * the runner's scene and has the game load the city from there.
 */
#include "content/scenes/city/CityScene.h"

#include "content/kit/Model.h"
#include "content/kit/Skins.h"
#include "content/models/city/CityModels.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/city/CityTable.h"
#include "content/screens/CityHud.h"
#include "content/templates/city/CityTemplates.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/render/Light.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/scene/Grid.h"
#include "engine/storage/Stores.h"
#include "game/city/CameraControlMovement.h"
#include "game/city/CityLayers.h"
#include "game/city/GridInputManager.h"
#include "game/city/PlacementSystem.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/RewardSystem.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Color CitySky = Color::Hex(0x5EC8FF);
/// The meadow that the cities stand in, a little below their squares' floors.
constexpr Color Meadow = Color::Hex(0x7ACB5C);
/// Where the view first looks: the middle of a new city's four squares.
constexpr Vec3 FirstLook{-2, 0, 2};

/// The places of squares 20 to 31, which go on with the second city's spiral, and last the tile of a full second
/// city, on its far side beyond square 30.
List<Vec3> HandPlacedSpots() {
    // A spiral step is one square, 4 units wide, and its y runs along the world's z. Square 20, at
    // step {1, 1}, lands at {City + 4, 0, 4}, and square 30, at step {0, 2}, at {City, 0, 8}. The
    // closing tile follows at z 12.
    constexpr float City = PrefabSpawner::CityDistance, Unit = 4;
    constexpr Vec2 Spiral[] = {{1, 1},  {1, 0},  {1, -1}, {0, -1}, {-1, -1}, {-2, -1},
                               {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}, {0, 2},   {1, 2}};
    List<Vec3> spots;
    for (const Vec2& place : Spiral) spots.push_back({City + place.x * Unit, 0, place.y * Unit});
    spots.push_back({City, 0, 3 * Unit});
    return spots;
}

// Adds the real camera with its brain, the city's own view, the tutorial's view and the control
// that moves the city's view. The drag speed comes from the starting zoom: a start of 6 shows 12
// units over 960 pixels, or 0.0125 a pixel.
CameraControlMovement& AddView(Scene& scene) {
    const CityTable::Zoom& zoom = LoadCityTable().zoom;
    SceneObject& root = scene.Add("City Camera");
    Camera& camera = root.SetTag(std::string(Camera::MainTag)).Add<Camera>();
    camera.lens = {.orthographic = true, .orthographicSize = zoom.start, .nearClip = 0.3f, .farClip = 80};
    camera.background = CitySky;
    camera.fog = false;
    root.Add<CameraBrain>();

    SceneObject& view =
        scene.Add("City View", FirstLook + templates::CityViewOffset).SetAngles(templates::CityViewAngles);
    VirtualCamera& virtualCamera = view.Add<VirtualCamera>();
    // The lens must be filled in above before it is handed on here and to the tutorial's view, so
    // that all three begin with the same zoom and clip planes.
    virtualCamera.lens = camera.lens;
    virtualCamera.blendSeconds = 0.6f;

    SceneObject& tutorialView = scene.Add("Tutorial Building View").SetActive(false);
    VirtualCamera& tutorialCamera = tutorialView.Add<VirtualCamera>();
    // Above the 15 of the mission's battle views. The object starts inactive, so this view does
    // not compete with the city's until something switches it on.
    tutorialCamera.priority = 20;
    tutorialCamera.lens = camera.lens;
    tutorialCamera.followOffset = templates::CityViewOffset;
    CameraManager::Instance().TutorialBuildingCam = tutorialCamera;

    CameraControlMovement& control = scene.Add("Camera Control").Add<CameraControlMovement>();
    control.virtualCamera = virtualCamera;
    control._zoomValues = {{zoom.min, zoom.max}};
    // At the default zoom a pixel of a 960-high window is this much of the ground, so the city follows the finger.
    control.moveSpeed = 2 * zoom.start / 960;
    control.zoomSpeed = 0.02f;
    control.ReadableLens = zoom.start;
    return control;
}

PrefabSpawner& AddGround(Scene& scene) {
    SceneObject& ground = scene.Add("Ground");
    // Sized for the builders, who are a third of a metre high.
    NavMeshSurface& surface = ground.Add<NavMeshSurface>();
    surface.agentRadius = 0.2f;
    surface.agentHeight = 0.5f;
    surface.stepHeight = 0.15f;
    GameManager::Instance().NavMeshSurface = ground;
    PrefabSpawner& spawner = scene.Add("Spawner").Add<PrefabSpawner>();
    // The squares go under the same object that carries the navigation surface, which the
    // GameManager also refers to.
    spawner.groundPrefabsParent = ground;
    // BuildCityScene gives these same two corner objects to the camera control, so a corner that
    // is moved moves for both.
    spawner.bottomLeftCorner = scene.Add("Bottom Left Corner");
    spawner.topRightCorner = scene.Add("Top Right Corner");
    spawner.DescriptionMessage = "Tap the new area for a special mission. Win it to open the next square of your city.";
    spawner.NewAreaIcon = kit::Emoji("🗺");
    SceneObject& spots = ground.AddChild("Spots");
    ::CityTransformOrderList order;
    // The order of the children is the order of the squares: the first spot is for square 20, the
    // thirteenth for the tile of a full second city. Spots are placed relative to the ground, so
    // moving the ground would shift them all.
    for (const Vec3& spot : HandPlacedSpots()) order.Transforms.push_back(spots.AddChild("Spot", spot));
    spawner.CityTransformOrderList = {order};
    return spawner;
}

// Serves both the headquarters' rows and the huts'. It copies the enum members, not the names,
// because reading the table has already turned each city and kind into its `theme` and `type`.
// Rows keep their order, and an empty list gives no rewards.
List<HeadquarterLevelBuildings> Rewards(const List<CityTable::Reward>& rows) {
    List<HeadquarterLevelBuildings> rewards;
    for (const CityTable::Reward& row : rows) {
        HeadquarterLevelBuildings reward{.Level = row.level, .themeType = row.theme};
        for (const CityTable::Grant& grant : row.grants) reward.buildingsToAdd.push_back({grant.type, grant.amount});
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

PlacementSystem& AddPlacement(Scene& scene) {
    SceneObject& root = scene.Add("Placement");
    PlacementSystem& placement = root.Add<PlacementSystem>();
    Grid& grid = scene.Add("Grid").Add<Grid>();
    grid.cellSize = Vec3(PlacementSystem::CellSize);
    placement.grid = grid;
    // Read while the scene is being built, so the database must be in the DataManager before
    // BuildCityScene runs.
    placement.database = DataManager::Instance().IdleDataBase;
    // Long enough that a mouse's click is never a lift.
    placement.holdTimeThreshold = 0.45f;

    GridInputManager& input = root.Add<GridInputManager>();
    // Pointing at the city is meant for floors alone: Floor is the layer looked for, and Edge is
    // left out explicitly.
    input.placementLayerMask = MaskOf(CityLayers::Floor);
    input.excludedLayerMask = MaskOf(CityLayers::Edge);
    placement.inputManager = input;

    PreivewSystem& preview = root.Add<PreivewSystem>();
    preview.previewMaterialPrefab = kit::Sheer();
    SceneObject& indicator = scene.Add("Cell Indicator");
    // The box is centred on its origin, so moving it by half a unit puts its low corner on the
    // indicator's own point. Scaling the indicator to 2 by 3 then covers 0 to 2 and 0 to 3 from
    // that corner. Its underside is 0.01 above the floor, which keeps the two surfaces from
    // flickering into each other.
    preview.cellIndicatorRenderer =
        kit::Mesh(indicator, kit::Box({1, 0.04f, 1}).Move(0.5f, templates::FloorTop + 0.03f, 0.5f),
                  {.name = "Footprint", .material = kit::Sheer(), .castShadows = false});
    preview.cellIndicator = indicator;
    placement.PreivewSystem = preview;
    placement.mouseIndicator = scene.Add("Pointer Marker");
    placement.WorkerPrefab = templates::CityWorker();

    const CityTable& table = LoadCityTable();
    RewardSystem& rewards = root.Add<RewardSystem>();
    rewards.headquarterLevels = Rewards(table.headquarterRewards);
    rewards.buildershutLevels = Rewards(table.hutRewards);
    return placement;
}

}  // namespace

void BuildCityScene(Scene& scene) {
    scene.Add("Sun").SetAngles({50, 30, 0}).Add<Light>();
    // Halfway between the two cities, so that one quad lies under both. It casts no shadows, as
    // nothing lies below it.
    kit::Mesh(scene.Add("Meadow", {PrefabSpawner::CityDistance / 2, -0.3f, 4}), kit::Quad(160, 160).Paint(Meadow),
              {.name = "Grass", .material = kit::Matte(), .castShadows = false});
    // The members are references, so the three parts have to be made right here. The hud and stats
    // stay empty until the interface is added.
    CityScene s{
        .scene = scene, .placement = AddPlacement(scene), .spawner = AddGround(scene), .camera = AddView(scene)};
    // These links wait until now because the helpers build their parts without knowing of each
    // other.
    s.placement.CameraControlMovement = s.camera;
    s.camera.BottomLeft = s.spawner.bottomLeftCorner;
    s.camera.TopRight = s.spawner.topRightCorner;
    // Must come before AddMissionStands, which hangs its panel under `s.hud`.
    screens::AddCityHud(s);
    // Fills the stand lists of the GameManager's Player, so the runner's scene must have set that
    // player already.
    AddMissionStands(s);
    AddCityTutorial(s);
}

}  // namespace scenes

namespace scenes {
namespace {

struct Showpiece {
    BuildingType kind;
    ThemeType theme;
    // The low corner; CityShowcaseRecord works out the other cells from the kind's footprint.
    Int3 cell;
    int level;
};

/// Both looks of every kind, at levels from the first to the top.
constexpr Showpiece Showpieces[] = {
    {BuildingType::BuildersHut, ThemeType::NormalCity, {2, 0, 4}, 3},
    {BuildingType::BuildersHut, ThemeType::NormalCity, {6, 0, 4}, 5},
    {BuildingType::GoldMine, ThemeType::NormalCity, {-10, 0, 2}, 4},
    {BuildingType::GoldMine, ThemeType::NormalCity, {-10, 0, 10}, 2},
    {BuildingType::Science, ThemeType::NormalCity, {2, 0, 10}, 3},
    {BuildingType::DiamondMine, ThemeType::NormalCity, {8, 0, -4}, 1},
    {BuildingType::GoldMine, ThemeType::NormalCity, {-16, 0, -6}, 5},
    {BuildingType::BuildersHut, ThemeType::UmbraCity, {44, 0, 4}, 1},
    {BuildingType::GoldMine, ThemeType::UmbraCity, {32, 0, 8}, 2},
    {BuildingType::Science, ThemeType::UmbraCity, {42, 0, -2}, 1},
    {BuildingType::DiamondMine, ThemeType::UmbraCity, {32, 0, -2}, 3},
};

}  // namespace

GameData CityShowcaseRecord() {
    GameData record;
    record.Level = 6;
    record.WeaponMaxIndex = 1;
    record.Coins = 250000;
    record.Diamonds = 500;
    record.SpawnedSquareCount = PrefabSpawner::FirstPlacedSquare;
    const List<Int3> headquarters = HeadquarterCells();
    // A copy, as the first city's cells are still needed unshifted for its own entry.
    List<Int3> second = headquarters;
    for (Int3& cell : second) cell.x += 2 * PrefabSpawner::FirstPlacedSquare;
    const std::string name = "Headquarter(Clone)";
    record.PlacementData.emplace_back(headquarters, BuildingType::Headquarter, ThemeType::NormalCity, 5, name);
    record.PlacementData.emplace_back(second, BuildingType::Headquarter, ThemeType::UmbraCity, 2, name + "0");
    for (const Showpiece& piece : Showpieces) {
        // The running number keeps names apart when a kind and theme come up twice, as the first
        // two huts do. It also leaves the record's count raised by one for each piece.
        const std::string name =
            fmt::format("{}(Clone){}", templates::CityBuilding(piece.kind, piece.theme).Name(), record.buildingCount++);
        record.PlacementData.push_back(
            {IdleGridData::CalculatePositions(piece.cell, models::city::Footprint(piece.kind)), piece.kind, piece.theme,
             piece.level, name});
    }
    return record;
}

void BuildCityShowcase(Scene& scene) {
    for (const std::string_view seen : {PreferenceKeys::FirstRunnerTutorial, PreferenceKeys::TutorialShown,
                                        PreferenceKeys::ColorTutorialShown, PreferenceKeys::PetTutorialShown})
        Prefs::SetInt(seen, 1);
    // Saved before the runner's scene is built, so that whatever reads the save during the build
    // finds this record. It overwrites the one stored under the same key.
    SaveStore::Save(DataManager::RecordKey, CityShowcaseRecord());
    // The delayed call captures the game itself rather than `s`, which is only the recipe's
    // parameter and may be gone when the call runs.
    BuildRunnerScene(scene, [](RunnerScene& s) { s.game.Schedule(0.5f, [&game = s.game] { game.LoadIdle(false); }); });
}

}  // namespace scenes
