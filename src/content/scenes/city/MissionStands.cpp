// The special mission: its panel on the city's screen, and the battle ground with the stands on which heroes are
// seated and the places where they fight. The ground lies far behind the city, where the city's own view never goes,
// so that no tap on the city can land on it, nor one on the ground reach the city.

#include "content/kit/Bodies.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/scenes/city/CityScene.h"
#include "content/scenes/city/CityTable.h"
#include "content/screens/Layout.h"
#include "content/templates/Heroes.h"
#include "content/templates/targets/Humans.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/behaviours/ScrollArrows.h"
#include "game/city/CityBattle.h"
#include "game/city/IdleCanvas.h"
#include "game/city/IdleHandSocket.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/city/Stand.h"
#include "game/city/ViewFraming.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/enemies/EnemySpawner.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

/// Far behind the city's squares and its meadow, and beyond the reach of the city's view.
constexpr Vec3 BattleOrigin{0, 0, -240};
constexpr int StandCount = 6;
/// Across the ground, from the middle outwards: stands 0 and 1 are the front that enemies go for.
constexpr float StandX[StandCount] = {-0.48f, 0.48f, -1.44f, 1.44f, -2.4f, 2.4f};
constexpr float StandRadius = 0.4f, StandHeight = 0.36f;
/// In the battle the hands stand in a shallow arc, the first pair in the middle and the others ever further out and a
/// little ahead, so that the camera behind them sees each one whole, even the outer ones, and each has a clear shot.
constexpr Vec2 FormationAt[StandCount] = {{-0.42f, 0},   {0.42f, 0},    {-1.26f, 0.3f},
                                          {1.26f, 0.3f}, {-2.1f, 0.8f}, {2.1f, 0.8f}};
/// How far left or right of the middle an enemy comes in: across the whole arc, so that they fall on every hand.
constexpr float SpawnSpread = 2.8f;
/// A hand stands on its place at 3 and fights on its formation place at 15: both come to the runner's size.
constexpr float StandPlaceScale = 0.5f, FormationPlaceScale = 0.1f;
/// Where the enemies come in, ahead of the hands, beyond their longest range and a walk of some seconds further.
constexpr float SpawnDistance = 34;
constexpr float GroundLength = 48, GroundWidth = 9;
/// In the battle, the ground under the hands stands this far up the screen, a share of it, so that the hands fill the
/// lower part of it as on the road.
constexpr float RowFootOnScreen = 0.06f;

constexpr Color Paving = Color::Hex(0xF2D6A2), PavingDark = Color::Hex(0xE0BB7E);
constexpr Color Kerb = Color::Hex(0xFFFFFF), Lawn = Color::Hex(0x7ACB5C);
constexpr Color Plinth = Color::Hex(0x3D4BB8), PlinthTop = Color::Hex(0x5EC8FF), PlinthStep = Color::Hex(0xFFFFFF);
constexpr Color Hedge = Color::Hex(0x2F9E4A),
                Bloom[] = {Color::Hex(0xFF6FA8), Color::Hex(0xFFD53E), Color::Hex(0xFFFFFF)};
constexpr Color Spot = Color::Hex(0xD9B47A), Chalk = Color::Hex(0xFFF6E0);

// The panel.

constexpr Vec2 SocketSize{104, 128};
constexpr float SheetHeight = 376;
/// Below the ribbon: what the mission brings, and what to do.
constexpr float StrengthTop = -54, HintTop = -88, RowTop = -182;

IdleHandSocket& AddHeroSocket(SceneObject& row, SuperHeroType hero) {
    SceneObject& card = kit::Group(row, fmt::format("Seat{}", NameOf(hero)), {.size = SocketSize});
    IdleHandSocket& socket = card.Add<IdleHandSocket>();
    socket.BgImageOutline = kit::Stretched(card, "Outline", kit::Inset(), kit::PanelSprite(palette::White, 22));
    socket.BgImage = kit::Stretched(card, "Plate", kit::Inset(5), kit::PanelSprite(palette::Sky.Darker(0.1f), 18));
    socket.Button = kit::Tappable(card);
    socket.Button->onClick.Wire(socket, &IdleHandSocket::PlaceHero);
    socket.HeroImage = kit::Picture(card, "Hero", {kit::Top, {0, -50}, {84, 84}}, templates::HeroIcon(hero));
    kit::Label(card, std::string(NameOf(hero)), {kit::Bottom, {0, 20}, {94, 24}}, {.size = 18});
    socket.LockObj = kit::Icon(card, kit::icon::Lock, {kit::Top, {0, -50}, {52, 52}}).Object();
    SceneObject& finger = screens::AddFinger(card);
    socket.HandTutorialObj = finger;
    SetActive(finger, false);
    return socket;
}

SpecialMissionPanel& AddMissionPanel(SceneObject& hud, PrefabSpawner& spawner) {
    SceneObject& sheet =
        kit::Panel(hud, "SpecialMission", {kit::Bottom, {0, SheetHeight / 2 + 8}, {528, SheetHeight}}).Object();
    SpecialMissionPanel& panel = sheet.Add<SpecialMissionPanel>();
    kit::Ribbon(sheet, "SPECIAL MISSION", {kit::Top, {0, 0}, {340, 60}});
    panel.StrengthText =
        kit::Label(sheet, "", {kit::Top, {-16, StrengthTop}, {404, 34}}, {.size = 26, .color = palette::Gold});
    kit::Label(sheet, "Pick a hero, then tap a stand", {kit::Top, {0, HintTop}, {440, 28}}, {.size = 20});

    SceneObject& list = kit::Scroll(sheet, "Heroes", {kit::Top, {0, RowTop}, {504, SocketSize.y + 24}},
                                    {.columns = LayoutGroup::OneRow, .spacing = 8, .padding = 12});
    panel.ScrollRect = list.Parent()->Get<ScrollList>();
    for (int hero = 0; hero < UnlockableHeroCount; ++hero)
        panel.IdleHandSocketList.push_back(AddHeroSocket(list, SuperHeroType(hero)));
    // The row holds more heroes than the sheet shows: arrows at its ends say which way the rest lie, and a tap on one
    // turns the row that way, for a player who does not think of dragging it.
    auto& arrows = sheet.Add<ScrollArrows>();
    arrows.list = panel.ScrollRect;
    const auto arrow = [&sheet](const char* name, const char* icon, float x) -> Button& {
        SceneObject& badge =
            kit::Panel(sheet, name, {kit::Top, {x, RowTop}, {48, 48}}, {palette::Ink.WithAlpha(0.8f), 24}).Object();
        kit::Icon(badge, icon, kit::Inset(8));
        return kit::Tappable(badge);
    };
    Button& before = arrow("MoreHeroesBefore", kit::icon::Back, -230);
    before.onClick.Wire(arrows, &ScrollArrows::Before);
    arrows.before = before.Object();
    Button& after = arrow("MoreHeroesAfter", kit::icon::Play, 230);
    after.onClick.Wire(arrows, &ScrollArrows::After);
    arrows.after = after.Object();

    const kit::ButtonParts ok =
        kit::Button(sheet, "Ok", {kit::Bottom, {0, 58}, {240, 84}}, {.text = "FIGHT!", .color = palette::Good});
    ok.onClick.Wire(spawner, &PrefabSpawner::NextLevel);
    panel.OkButton = ok.button;
    SceneObject& okFinger = screens::AddFinger(ok.root);
    panel.OkButtonHandTutObj = okFinger;
    SetActive(okFinger, false);

    // The sheet is nearly as wide as the screen, so its close button sits inside its corner rather than astride it.
    constexpr kit::Place CloseInside{kit::TopRight, {-36, -34}, kit::ClosePlace.size};
    kit::Button(sheet, "Close", CloseInside, {.color = palette::Bad, .icon = kit::icon::Close})
        .onClick.Wire(spawner, &PrefabSpawner::DisableSpecialMissionPanel);

    panel.PlusIcon = kit::Emoji(kit::icon::Plus);
    panel.LockIcon = kit::Emoji(kit::icon::Lock);
    panel.IdleRayLayer = MaskOf(Layers::Road);
    sheet.SetActive(false);
    return panel;
}

// The ground.

kit::Shape Tree(Vec3 at, float size) {
    const kit::Shape trunk = kit::Cylinder(0.12f, 0.7f, 0.03f, 8).Move(0, 0.35f, 0).Paint(Color::Hex(0x9A6A3C));
    const kit::Shape crown = kit::Sphere(0.55f, 10).Scale(1, 1.1f, 1).Move(0, 1.15f, 0).Paint(Color::Hex(0x3FB55A));
    return (trunk + crown).Scale(size).Move(at);
}

kit::Shape Bush(Vec3 at, float size) {
    const kit::Shape leaves = kit::Sphere(0.4f, 8).Scale(1.2f, 0.8f, 1) +
                              kit::Sphere(0.3f, 8).Move(0.35f, -0.05f, 0.1f) +
                              kit::Sphere(0.28f, 8).Move(-0.32f, -0.08f, -0.05f);
    return leaves.Paint(Hedge).Scale(size).Move(at + Vec3(0, 0.2f * size, 0));
}

/// A bed of round blooms on the lawn, a few of each colour.
kit::Shape FlowerBed(Vec3 at) {
    kit::Shape bed =
        kit::Cylinder(0.75f, 0.12f, 0.04f, 14).Scale(1, 1, 0.7f).Move(0, 0.06f, 0).Paint(Color::Hex(0x8A5A34));
    for (int i = 0; i < 7; ++i) {
        const float angle = 0.9f * float(i), reach = i == 0 ? 0 : 0.45f;
        bed = bed + kit::Sphere(0.13f, 6)
                        .Move(reach * std::cos(angle), 0.2f, 0.7f * reach * std::sin(angle))
                        .Paint(Bloom[i % std::size(Bloom)]);
    }
    return bed.Move(at);
}

/// The paved way from the stands to where the enemies come in, with its kerbs, and the meadow and trees around.
void AddGroundModel(SceneObject& road) {
    kit::Mesh(road, kit::Quad(90, 110).Move(0, -0.3f, GroundLength / 2 - 10).Paint(Lawn),
              {.name = "Meadow", .material = kit::Matte(), .castShadows = false});
    kit::Shape paving = kit::Box({GroundWidth, 0.3f, GroundLength}, 0.05f).Move(0, -0.15f, GroundLength / 2 - 8);
    paving = paving.Paint(Paving);
    for (int stripe = 0; stripe < 8; ++stripe)
        paving =
            paving +
            kit::Box({GroundWidth - 1, 0.02f, 1.2f}).Move(0, 0.005f, 2.5f + 5.0f * float(stripe)).Paint(PavingDark);
    const kit::Shape kerb = kit::Box({0.4f, 0.36f, GroundLength}, 0.1f).Move(0, 0.03f, GroundLength / 2 - 8);
    paving = paving + kerb.Move(-GroundWidth / 2, 0, 0).Paint(Kerb) + kerb.Move(GroundWidth / 2, 0, 0).Paint(Kerb);
    // A chalk line that the enemies come up to.
    for (int dash = 0; dash < 9; ++dash)
        paving = paving + kit::Box({0.6f, 0.02f, 0.14f}).Move(-4 + float(dash), 0.01f, 2.2f).Paint(Chalk);
    kit::Mesh(road, paving, {.name = "Paving", .material = kit::Matte()});

    kit::Shape trees;
    for (int i = 0; i < 7; ++i) {
        const float z = -4 + 6.5f * float(i);
        trees = trees + Tree({-GroundWidth / 2 - 1.6f - float(i % 2), 0, z}, 1.1f + 0.15f * float(i % 3)) +
                Tree({GroundWidth / 2 + 1.4f + float((i + 1) % 2), 0, z + 2.5f}, 1 + 0.2f * float((i + 1) % 3));
    }
    // Hedges and flowers along the kerbs beside the stands, where the placement view looks.
    for (const float side : {-1.0f, 1.0f}) {
        trees = trees + Bush({side * (GroundWidth / 2 + 0.7f), -0.3f, -2.5f}, 1.1f) +
                Bush({side * (GroundWidth / 2 + 0.8f), -0.3f, 1.5f}, 0.9f) +
                FlowerBed({side * (GroundWidth / 2 + 1.6f), -0.3f, -0.6f}) +
                FlowerBed({side * (GroundWidth / 2 + 1.2f), -0.3f, 4.2f});
    }
    kit::Mesh(road, trees, {.name = "Trees", .material = kit::Matte()});
    kit::Solid(road.AddChild("Floor"), {.size = {GroundWidth, 0.3f, GroundLength},
                                        .center = {0, -0.15f, GroundLength / 2 - 8},
                                        .layer = Layers::Road});
}

/// What dresses the stands' corner for the placement view, which goes with the plinths when the battle starts: a worn
/// spot under each stand, flower beds and bushes on either side, and a line of pennants strung over the way ahead.
void AddStandsDressing(SceneObject& icons) {
    constexpr float PoleHeight = 1.5f, PennantsAt = 4.4f;
    kit::Shape dressing;
    for (const float x : StandX)
        dressing = dressing + kit::Cylinder(StandRadius + 0.28f, 0.02f, 0, 18).Move(x, 0.01f, 0).Paint(Spot);
    for (const float side : {-1.0f, 1.0f}) {
        dressing = dressing + FlowerBed({side * 3.5f, 0, 0.9f}) + Bush({side * 3.7f, 0, 2.9f}, 0.8f) +
                   FlowerBed({side * 3.4f, 0, 5.0f}) + Bush({side * 3.8f, 0, 7.0f}, 0.9f);
        dressing = dressing + kit::Cylinder(0.07f, PoleHeight, 0.02f, 8)
                                  .Move(side * 4.2f, PoleHeight / 2, PennantsAt)
                                  .Paint(palette::White);
    }
    constexpr int Pennants = 13;
    constexpr Color PennantColours[] = {palette::Bad, palette::Gold, palette::Good, palette::Sky, palette::Gem};
    for (int i = 0; i < Pennants; ++i) {
        const float x = -4.2f + 8.4f * (float(i) + 0.5f) / float(Pennants);
        const float sag = 0.3f * (1 - std::pow(x / 4.2f, 2.0f));
        const kit::Outline flag{{-0.28f, 0}, {0.28f, 0}, {0, -0.5f}};
        dressing = dressing + kit::Extrude(flag, 0.03f)
                                  .Move(x, PoleHeight - 0.05f - sag, PennantsAt)
                                  .Paint(PennantColours[i % std::size(PennantColours)]);
    }
    const Vec3 left{-4.2f, PoleHeight - 0.05f, PennantsAt}, right{4.2f, PoleHeight - 0.05f, PennantsAt};
    const Vec3 low{0, PoleHeight - 0.35f, PennantsAt};
    dressing =
        dressing + kit::Rod(left, low, 0.02f).Paint(palette::White) + kit::Rod(low, right, 0.02f).Paint(palette::White);
    // A crest painted on the paving between the stands and the pennants: a ring of the heroes' blue round a gold star.
    constexpr float CrestAt = 3.3f;
    dressing = dressing + kit::Cylinder(1.15f, 0.02f, 0, 28).Move(0, 0.01f, CrestAt).Paint(palette::White) +
               kit::Cylinder(1.0f, 0.03f, 0, 28).Move(0, 0.015f, CrestAt).Paint(Plinth) +
               kit::Star(0.75f, 0.03f).Turn(90, 0, 0).Move(0, 0.035f, CrestAt).Paint(palette::Gold);
    for (const float side : {-1.0f, 1.0f}) {
        // Chevrons on either side of it that point ahead, where the enemies will come from.
        for (int i = 0; i < 2; ++i) {
            const kit::Outline chevron{{-0.45f, 0}, {0, 0.35f}, {0.45f, 0}, {0.45f, 0.25f}, {0, 0.6f}, {-0.45f, 0.25f}};
            dressing = dressing + kit::Extrude(chevron, 0.02f)
                                      .Turn(90, 0, 0)
                                      .Move(side * 2.3f, 0.02f, CrestAt - 0.7f + 0.8f * float(i))
                                      .Paint(palette::White);
        }
    }
    kit::Mesh(icons, dressing, {.name = "Dressing", .material = kit::Matte()});
}

struct StandParts {
    SceneObject& place;
    BoxCollider& collider;
    SpriteRenderer& icon;
};

StandParts AddStand(SceneObject& road, SceneObject& icons, int index) {
    const Vec3 at{StandX[index], 0, 0};
    // A podium: a white step, a blue drum with a gold band and star facing the view, and a sky-blue seat.
    constexpr float StepHeight = 0.1f, DrumHeight = StandHeight - StepHeight;
    const kit::Shape step = kit::Cylinder(StandRadius + 0.12f, StepHeight, 0.03f, 20).Move(0, StepHeight / 2, 0);
    const kit::Shape drum = kit::Cylinder(StandRadius, DrumHeight, 0.05f, 20).Move(0, StepHeight + DrumHeight / 2, 0);
    const kit::Shape band = kit::Torus(StandRadius, 0.03f, 20, 6).Move(0, StepHeight + 0.45f * DrumHeight, 0);
    const kit::Shape star = kit::Star(0.09f, 0.04f).Move(0, StepHeight + 0.45f * DrumHeight, -StandRadius - 0.01f);
    const kit::Shape top = kit::Cylinder(StandRadius - 0.05f, 0.04f, 0.02f, 20).Move(0, StandHeight, 0);
    // The plinths go with the plus marks: the battle takes both away and leaves the hands to hover, as on the road.
    kit::Mesh(icons,
              step.Paint(PlinthStep) + drum.Paint(Plinth) + band.Paint(palette::Gold) + star.Paint(palette::Gold) +
                  top.Paint(PlinthTop),
              {.name = fmt::format("Plinth {}", index), .position = at});

    SceneObject& place = road.AddChild(fmt::format("Stand Place {}", index), at + Vec3(0, StandHeight, 0));
    place.SetLocalScale(StandPlaceScale);

    SceneObject& pad = road.AddChild(fmt::format("Stand {}", index), at);
    BoxCollider& collider =
        kit::Trigger(pad, {.size = {2 * StandRadius + 0.1f, StandHeight + 0.2f, 2 * StandRadius + 0.1f},
                           .center = {0, StandHeight / 2, 0},
                           .layer = Layers::MergeGrid});
    pad.Add<Stand>().index = index;

    SpriteRenderer& icon = icons.AddChild(fmt::format("Stand Icon {}", index), at + Vec3(0, StandHeight + 0.8f, 0.5f))
                               .Add<SpriteRenderer>();
    icon.size = {0.5f, 0.5f};
    icon.faceCamera = true;
    return {place, collider, icon};
}

StandHolder& AddStandHolder(SceneObject& road, int index) {
    SceneObject& holder = road.AddChild(fmt::format("Stand Holder {}", index), {StandX[index], 0, 0});
    StandHolder& stand = holder.Add<StandHolder>();
    SceneObject& pointer = holder.AddChild("Pointer", {0, StandHeight + 1.9f, 0});
    SpriteRenderer& finger = pointer.Add<SpriteRenderer>();
    finger.sprite = kit::Emoji("👇");
    finger.size = {0.7f, 0.7f};
    finger.faceCamera = true;
    stand.HandTutorialObj = pointer;
    pointer.SetActive(false);
    return stand;
}

VirtualCamera& AddBattleView(SceneObject& ground, std::string name, Vec3 at, Vec3 lookAt, float fieldOfView) {
    SceneObject& view = ground.AddChild(std::move(name), at).SetActive(false);
    VirtualCamera& camera = view.Add<VirtualCamera>();
    camera.priority = 15;
    camera.blendSeconds = 0;  // A cut: the city and the ground lie far apart.
    camera.lens = {.fieldOfView = fieldOfView, .orthographic = false, .nearClip = 0.3f, .farClip = 120};
    camera.follow = view.Parent()->AddChild(view.Name() + " Anchor", Vec3());
    camera.followOffset = at;
    camera.lookAt = view.Parent()->AddChild(view.Name() + " Target", lookAt);
    return camera;
}

List<::Waves> WavesOf(const CityTable::Mission& mission) {
    List<::Waves> waves;
    for (const CityTable::Wave& row : mission.waves) {
        ::Waves wave{.NextWaveCountDown = row.pause};
        const int counts[] = {row.small, row.medium, row.large, row.boss};
        for (int kind = 0; kind < int(std::size(counts)); ++kind) {
            if (counts[kind] > 0)
                wave.IndividualWave.push_back({{templates::WaveEnemy(EnemyType(kind)).Get<Enemy>()}, counts[kind]});
        }
        waves.push_back(std::move(wave));
    }
    return waves;
}

CityBattle& AddEnemies(SceneObject& ground) {
    // Where the enemies stop walking on and begin to chase the hands, just ahead of the front stands.
    SceneObject& wall = ground.AddChild("Wall", {0, 0, 2.2f}).SetTag(Tags::PlayerWall);
    kit::Trigger(wall, {.size = {GroundWidth, 2, 1}, .center = {0, 1, 0}, .layer = Layers::MoneyTank});

    SceneObject& referee = ground.AddChild("Enemies");
    referee.Add<EnemyManager>();
    EnemySpawner& spawner = referee.Add<EnemySpawner>();
    spawner._enemySpawnPoint = ground.AddChild("Spawn Point", {0, 0, SpawnDistance});
    spawner.spawnSpread = SpawnSpread;
    CityBattle& battle = referee.Add<CityBattle>();
    battle.Spawner = spawner;
    for (const CityTable::Mission& mission : LoadCityTable().missions)
        battle.Missions.push_back({mission.fromSquare, mission.spacing, WavesOf(mission)});
    return battle;
}

}  // namespace

void AddMissionStands(CityScene& s) {
    GameManager& game = GameManager::Instance();
    Player& player = *game.Player;
    SpecialMissionPanel& panel = AddMissionPanel(s.hud->Object(), s.spawner);
    s.hud->SpecialMissionPanel = panel;

    SceneObject& ground = s.scene.Add("Battle Ground", BattleOrigin);
    SceneObject& road = ground.AddChild("Battle Road");
    game.RoadParent = road;
    AddGroundModel(road);

    SceneObject& icons = road.AddChild("Stand Marks");
    panel.StandPlusIconObj = icons;
    AddStandsDressing(icons);
    player.IdleStandList.clear();
    player.IdleStandColliders.clear();
    player.IdleHandFormationList.clear();
    for (int i = 0; i < StandCount; ++i) {
        const StandParts stand = AddStand(road, icons, i);
        player.IdleStandList.push_back(stand.place);
        player.IdleStandColliders.push_back(stand.collider);
        panel.StandIcons.push_back(stand.icon);
        SceneObject& formation =
            ground.AddChild(fmt::format("Formation Place {}", i), {FormationAt[i].x, StandHeight, FormationAt[i].y});
        player.IdleHandFormationList.push_back(formation.SetLocalScale(FormationPlaceScale));
    }
    for (int i = 0; i < 2; ++i) panel.StandTutorialObjects.push_back(AddStandHolder(road, i));
    panel.Battle = AddEnemies(ground);

    CameraManager& cameras = CameraManager::Instance();
    VirtualCamera& placement = AddBattleView(ground, "Hero Placement View", {0, 9.5f, -8.5f}, {0, 0, -1.1f}, 46);
    VirtualCamera& battle = AddBattleView(ground, "Battle View", {0, 5.2f, -6.6f}, {0, 0, 8}, 60);
    cameras.IdleHeroPlacementCam = placement;
    cameras.IdleGameVirtucalCam = battle;

    // Whatever the window's shape, the stands stand just above the panel, and the fighting hands low on the screen
    // with the field they face above them.
    SceneObject& framing = ground.AddChild("Framing");
    ViewFraming& seating = framing.Add<ViewFraming>();
    seating.view = placement;
    seating.subject = ground.AddChild("Stands' Front", {0, 0, -StandRadius - 0.2f});
    seating.above = panel.Get<UiRect>();
    ViewFraming& fighting = framing.Add<ViewFraming>();
    fighting.view = battle;
    fighting.subject = ground.AddChild("Row's Foot", {0, 0, 0});
    fighting.fromBottom = RowFootOnScreen;
}

}  // namespace scenes
