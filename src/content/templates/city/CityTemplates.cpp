#include "content/templates/city/CityTemplates.h"

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/city/CityModels.h"
#include "content/screens/RewardedButton.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/behaviours/AutoScaler.h"
#include "game/city/Building.h"
#include "game/city/CityLayers.h"
#include "game/city/Square.h"
#include "game/city/TimeSkipButtons.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

namespace templates {
namespace {

constexpr const char* KindNames[] = {"Headquarter", "BuildersHut", "GoldMine", "Science", "DiamondMine"};
constexpr float CanvasScale = 0.01f;
constexpr Vec2 CanvasSize{300, 150};
/// How far over the roof the labels start, in metres.
constexpr float LabelGap = 0.1f;
/// A mine counter's middle over the canvas's bottom edge, in the canvas's units.
constexpr float CounterY = 26;

std::string TemplateName(BuildingType kind, ThemeType theme) {
    return fmt::format("{}{}", theme == ThemeType::UmbraCity ? "Umbra" : "", KindNames[int(kind)]);
}

/// The canvas over a building: the timer, the finish and skip controls and a mine's counter; and, on the ghost, the
/// place and quit controls.
void AddBuildingCanvas(SceneObject& root, Building& building, Vec3 top) {
    SceneObject& canvas = kit::WorldCanvas(root, "Canvas", top, CanvasSize, CanvasScale);
    // It stands on the roof by its bottom edge, so that the scale that keeps its size on the screen at every zoom
    // never lifts the labels off the building.
    canvas.Get<UiRect>()->pivot = {0.5f, 0};
    building.WorldCanvas = canvas;

    SceneObject& placed = kit::Group(canvas, "Placed");
    building.BuildingCanvasObject = placed;
    const kit::PillParts timer =
        kit::Pill(placed, "Timer", {kit::Bottom, {0, 28}, {170, 44}}, {.icon = "⏳", .text = ""});
    // The timer and a mine's counter only tell: a tap on them goes through to the building under them.
    timer.root.Add<CanvasGroup>().blocksPointer = false;
    building.TimerObject = timer.root;
    building.TimerText = timer.label;
    SetActive(timer.root, false);

    const kit::ButtonParts finish = kit::Button(placed, "Finish", {kit::Bottom, {0, 30}, {170, 60}},
                                                {.text = "FINISH", .color = palette::Good, .icon = kit::icon::Check});
    finish.onClick.Wire(building, &Building::NextLevel);
    building.PlaceButton = finish.root;
    building.FinishText = finish.label;
    SetActive(finish.root, false);

    BuildingTimeSkipButton& skip = screens::AddRewardedButton<BuildingTimeSkipButton>(
        placed, "TimeSkip", {kit::Bottom, {0, 92}, {150, 52}},
        {.text = "SKIP", .placement = "city_upgrade_skip", .color = palette::Sky});
    skip.building = building;
    building.RewardTimerButton = skip.Object();
    SetActive(skip.Object(), false);

    const bool gold = building.BuildingType == BuildingType::GoldMine;
    if (gold || building.BuildingType == BuildingType::DiamondMine) {
        // On the roof, where the timer would be; while an upgrade runs, the building lifts it over its controls.
        const kit::PillParts counter = kit::Pill(placed, "Counter", {kit::Bottom, {10, CounterY}, {180, 44}},
                                                 {.icon = gold ? kit::icon::Coin : kit::icon::Gem});
        counter.root.Add<CanvasGroup>().blocksPointer = false;
        (gold ? building.CollectedCoinAmountText : building.CollectedDiamondAmountText) = counter.label;
    }

    SceneObject& ghost = kit::Group(canvas, "Ghost");
    building.PreviewCanvasObject = ghost;
    SetActive(ghost, false);
    const kit::ButtonParts place = kit::Button(ghost, "PlaceHere", {kit::Bottom, {-50, 40}, {84, 72}},
                                               {.color = palette::Good, .icon = kit::icon::Check});
    place.onClick.Wire(building, &Building::PlaceStructure);
    building.PreviewObjPlaceButton = place.button;
    const kit::ButtonParts quit = kit::Button(ghost, "QuitPlacing", {kit::Bottom, {50, 40}, {84, 72}},
                                              {.color = palette::Bad, .icon = kit::icon::Close});
    quit.onClick.Wire(building, &Building::QuitStructure);
    building.PreviewObjQuitButton = quit.button;
}

/// The city tutorial's arrow over a square or the tile, turned to the view and hidden until the tutorial shows it.
SceneObject& AddTutorialArrow(SceneObject& root, const char* say, Vec3 at) {
    SceneObject& arrow = kit::WorldCanvas(root, "Arrow", at, {260, 160}, 0.01f);
    arrow.SetLocalAngles(CityViewAngles);
    SceneObject& bob = kit::Group(arrow, "Bob");
    AutoScaler& pulse = bob.Add<AutoScaler>();
    pulse._maxScale = 1.12f;
    kit::Pill(bob, "Say", {kit::Top, {0, -8}, {230, 56}}, {.text = say, .color = palette::Action});
    kit::Icon(bob, "👇", {kit::Bottom, {0, 4}, {80, 80}});
    SetActive(arrow, false);
    return arrow;
}

}  // namespace

SceneObject& CityBuilding(BuildingType kind, ThemeType theme) {
    return Template(TemplateName(kind, theme), [kind, theme](SceneObject& root) {
        Building& building = root.Add<Building>();
        building.BuildingType = kind;
        building.ThemeType = theme;
        const Int2 cells = models::city::Footprint(kind);
        const Vec2 ground = Vec2(cells) * 0.5f;
        const std::vector<kit::Shape> levels = models::city::BuildingLevels(kind, theme);

        SceneObject& model = root.AddChild("Levels", {0, FloorTop, 0});
        float height = 0.5f;
        for (size_t i = 0; i < levels.size(); ++i) {
            building.UpgradeList.push_back(kit::Mesh(model, levels[i], {.name = fmt::format("Level {}", i + 1)}));
            height = std::max(height, levels[i].Bounds().max.y);
        }
        kit::Solid(root, {.size = {ground.x, height, ground.y},
                          .center = {ground.x / 2, FloorTop + height / 2, ground.y / 2}});
        NavMeshObstacle& obstacle = root.Add<NavMeshObstacle>();
        obstacle.size = {ground.x, height, ground.y};
        obstacle.center = {ground.x / 2, FloorTop + height / 2, ground.y / 2};
        building.NavmeshObstacle = obstacle;
        building.PoolableObject = root.Add<PoolableObject>();
        const Vec3 middle{ground.x / 2, FloorTop, ground.y / 2};
        building.BuildingCam = root.AddChild("BuildingCam", middle + CityViewOffset);
        AddBuildingCanvas(root, building, middle + Vec3(0, height + LabelGap, 0));
    });
}

SceneObject& CitySquare(ThemeType theme) {
    const std::string name = theme == ThemeType::UmbraCity ? "UmbraSingleSquare" : "SingleSquare";
    return Template(name, [theme](SceneObject& root) {
        Square& square = root.Add<Square>();
        square.ThemeType = theme;
        root.Add<Ground>();
        root.Add<PoolableObject>();
        const models::city::SquareModel model = models::city::Square(theme);
        SceneObject& floor = kit::Mesh(root, model.floor, {.name = "Floor", .castShadows = false}).Object();
        floor.SetLayer(CityLayers::Floor);
        square.FloorCollider = kit::Solid(floor, {.size = {4, FloorTop, 4}, .center = {0, FloorTop / 2, 0}});

        const auto edge = [&](const char* edgeName, const kit::Shape& shape, Vec3 size, Ref<SceneObject>& piece,
                              Ref<Collider>& collider) {
            SceneObject& object = kit::Mesh(root, shape, {.name = edgeName}).Object();
            piece = object;
            SceneObject& blocker = object.AddChild("Collider").SetLayer(CityLayers::Edge);
            collider = kit::Solid(blocker, {.size = size, .center = shape.Bounds().Center()});
            collider->SetEnabled(false);
        };
        square.WorldCanvas = AddTutorialArrow(root, "BUILD HERE", {0, 1.1f, 0});
        edge("LeftEdge", model.leftEdge, {0.2f, 0.6f, 4}, square.LeftEdge, square.LeftEdgeCollider);
        edge("RightEdge", model.rightEdge, {0.2f, 0.6f, 4}, square.RightEdge, square.RightEdgeCollider);
        edge("TopEdge", model.topEdge, {4, 0.6f, 0.2f}, square.TopEdge, square.TopEdgeCollider);
        edge("BottomEdge", model.bottomEdge, {4, 0.6f, 0.2f}, square.BottomEdge, square.BottomEdgeCollider);

        for (const Vec3& corner : {Vec3(-2, 0, -2), Vec3(2, 0, -2), Vec3(-2, 0, 2), Vec3(2, 0, 2)}) {
            SceneObject& pair = root.AddChild("Pillars", corner);
            PillarChecker& pillars = pair.Add<PillarChecker>();
            pillars.FirstPillar = kit::Mesh(pair, model.pillar, {.name = "FirstPillar"}).Object();
            pillars.SecondPillar = kit::Mesh(pair, model.pillar, {.name = "SecondPillar", .scale = 0.8f}).Object();
            square.Pillars.push_back(pillars);
        }
    });
}

SceneObject& CityNewAreaTile(ThemeType theme) {
    const std::string name = theme == ThemeType::UmbraCity ? "UmbraNewAreaTile" : "NewAreaTile";
    return Template(name, [theme](SceneObject& root) {
        Square& tile = root.Add<Square>();
        tile.ThemeType = theme;
        root.Add<NewAreaSquare>();
        const models::city::TileModel model = models::city::NewAreaTile(theme);
        kit::Mesh(root, model.floor, {.name = "Floor", .castShadows = false});
        kit::Solid(root, {.size = {4, 1, 4}, .center = {0, 0.5f, 0}});
        tile.GateObject = kit::Mesh(root, model.gate, {.name = "Gate"}).Object();
        SceneObject& lastGate = kit::Mesh(root, model.lastGate, {.name = "LastGate"}).Object();
        tile.LastGateObject = lastGate;
        tile.GateDoorLeft = kit::Mesh(lastGate, model.doorLeft, {.name = "DoorLeft"}).Object();
        tile.GateDoorRight = kit::Mesh(lastGate, model.doorRight, {.name = "DoorRight"}).Object();
        SetActive(lastGate, false);
        SceneObject& bridge = kit::Mesh(root, model.bridge, {.name = "Bridge"}).Object();
        tile.GateBridgeObject = bridge;
        tile.UmbraPart = kit::Mesh(bridge, model.umbraPart, {.name = "UmbraPart"}).Object();
        SetActive(bridge, false);
        tile.GateWallMesh = kit::Mesh(root, model.wall, {.name = "Wall"});

        // Brought towards the view, which is without perspective, so that it stands where it did on the screen but in
        // front of the grand gate's towers rather than among them.
        const Vec3 sign = Vec3(0, 1.8f, 0) + glm::normalize(CityViewOffset) * 3.0f;
        SceneObject& label = kit::WorldCanvas(root, "Sign", sign, {260, 120}, 0.01f);
        label.SetLocalAngles(CityViewAngles);
        tile.Sign = label;
        // Over the sign, and as far towards the view.
        tile.WorldCanvas = AddTutorialArrow(root, "TAP HERE", sign + Vec3(0, 1.9f, 0));
        // The arrow floats over the tile, where a tap on its words would miss the tile: while it shows, it is part
        // of what a tap on the tile finds.
        kit::Trigger(tile.WorldCanvas->AddChild("Tap"), {.size = {260, 160, 20}});
        kit::Pill(label, "NewArea", {kit::Center, {0, 0}, {240, 56}}, {.icon = "🗺", .text = "NEW AREA"});
        SceneObject& hand = kit::Group(label, "HandTutorial", {kit::Bottom, {60, -30}, {64, 64}});
        kit::Icon(hand, "👆", {.size = {64, 64}});
        tile.HandTutorial = hand;
        SetActive(hand, false);
    });
}

}  // namespace templates
