#include "content/scenes/marketing/IdlePrototype.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/targets/GateParts.h"
#include "content/models/targets/Treasure.h"
#include "content/models/world/Road.h"
#include "content/scenes/PlayerRow.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/scenes/Services.h"
#include "content/scenes/StandInState.h"
#include "content/scenes/Targets.h"
#include "content/scenes/road/Themes.h"
#include "content/templates/Heroes.h"
#include "content/templates/targets/Gaps.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Pickups.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CharacterControllerIdle.h"
#include "game/marketing/IdleGameManager.h"
#include "game/marketing/IdleGate.h"
#include "game/marketing/IdlePlayer.h"
#include "game/marketing/IdleWeaponManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;
using namespace measures;

namespace scenes {
namespace {

constexpr int IdleRoadPieces = 10;
/// At the runner's pace the row takes about 26 seconds to the prize: long enough for a video to show every gate.
constexpr float CoinsZ = 12, BumpZ = 128, GapZ = 140, LineZ = 156, TankZ = 168, PrizeZ = 178;

/// The road's gates, in the order met. Those in the middle help, and a row left to run straight takes them all; the
/// red ones beside them are there to be steered round.
struct IdleGatePlace {
    float x, z;
    GateEnumType kind;
    int count;
};
constexpr IdleGatePlace IdleGates[] = {
    {0, 34, GateEnumType::AddWeapon, 0},   {PairX, 50, GateEnumType::Damage, -3}, {0, 66, GateEnumType::FireRate, 20},
    {-PairX, 82, GateEnumType::Range, -4}, {0, 98, GateEnumType::Damage, 5},      {0, 114, GateEnumType::AddWeapon, 0},
};
/// Range gate points that the hidden runner starts with: about half the way from one gate to the next.
constexpr int HiddenRunnerRangeCount = 14;
/// A gate point's worth of each stat, as the runner has them.
constexpr float IdleDamagePerCount = 1, IdleRatePerCount = 0.01f, IdleRangePerCount = 0.5f;
/// The deck in a cool tint, so that the white road does not wash out under the sea's bright sky.
constexpr Color IdleDeckTint = Color::Hex(0xCBD4FF);
/// The prototype's hands are held larger than the runner's, as its camera shows a single hand for most of a run.
constexpr float IdleHandScale = HandSpacing / 2.8f;

/// What the prototype's screens show, and its way back to the start, which the prototype itself never needed.
class PrototypeDesk : public Component {
public:
    Ref<IdleGameManager> manager;
    Ref<SceneObject> cityScreen, cityTitle, playScreen, prizeStand;
    Ref<Text> status;
    GameManager::ThemeData theme;
    List<Ref<IdleGate>> gates;

    void Start() {
        IdlePlayer& row = *manager->IdlePlayer;
        row.CharacterController()->SetEnabled(true);
        if (GameManager::Instance().CurrentState->GetName() != GameStateName::Loadout)
            GameManager::Instance().SwitchState(GameStateName::Loadout);
        LevelManager::Instance().NewHandUnlocked = false;
        for (const Ref<IdleGate>& gate : gates) gate->StandUp();
        manager->StartGame();
        playScreen->SetActive(true);
        ShowPrize();
    }

    void NextHero() {
        IdlePlayer& row = *manager->IdlePlayer;
        const int hero = (int(row.GetFirstWeapon()->SuperHeroType) + 1) % UnlockableHeroCount;
        if (const auto gate = GateOf(SuperHeroType(hero))) row.HitGate(*gate, 0);
    }

private:
    void OnFirstFrame() override {
        theme.Enable();
        playScreen->SetActive(false);
        ShowPrize();
        // The title shows the hand that is about to run; START rebuilds the row as the prototype does.
        manager->IdlePlayer->SetWeapons(1, SuperHeroType(-1));
    }

    void OnFrame() override {
        const IdlePlayer& row = *manager->IdlePlayer;
        const bool ended = manager->IsInGamePlayMode && !row.CharacterController()->CanMove();
        std::string_view said;
        if (GameManager::Instance().CurrentState->GetName() == GameStateName::GameOver) {
            said = "INTO THE GAP!";
        } else if (ended && LevelManager::Instance().NewHandUnlocked) {
            said = "NEW HERO UNLOCKED!";
        } else if (ended) {
            said = "STOPPED BY THE TANK";
        }
        status->text = said;
        status->Object().SetActive(!said.empty());
        cityScreen->SetActive(!manager->IsInGamePlayMode || !said.empty());
        // Once the run has ended START takes the foot of the screen; the tray's buttons have nothing left to act on.
        playScreen->SetActive(manager->IsInGamePlayMode && said.empty());
        cityTitle->SetActive(!manager->IsInGamePlayMode);
    }

    /// The next hero to be won waits on the pedestal.
    void ShowPrize() {
        for (const Ref<SceneObject>& shown : prizeStand->Children()) {
            if (const Ref<Hand> hand = shown->Get<Hand>()) hand->SendToPool();
        }
        const Ref<Hand> prize = IdleWeaponManager::Instance->GetFinishWeapon(0);
        prize->Object().SetParent(prizeStand).SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    }
};

/// There is no "Win" here.
void AddPrototypeStates(RunnerScene& s) {
    AddStandInStates(s, {GameStateName::Loadout, GameStateName::GameInProgress, GameStateName::GameOver});
}

void AddRoad(SceneObject& road) {
    const MeshPtr deck = kit::Bake(models::RoadDeck(PieceLength)),
                  frame = kit::Bake(models::RoadFrame(PieceLength, palette::Action));
    for (int i = 0; i < IdleRoadPieces; ++i) {
        SceneObject& piece = road.AddChild("Deck", Vec3(0, RoadY, float(i) * PieceLength));
        kit::Mesh(piece, deck, {.material = Share(Material{.color = IdleDeckTint}), .castShadows = false});
        kit::Mesh(piece, frame, {.material = kit::Matte(), .castShadows = false});
        kit::Solid(piece, {.size = {RoadWidth, 1, PieceLength}, .center = {0, -0.5f, 0}, .layer = Layers::Road});
    }
}

/// Framed and glazed as the runner's gates are, with a header and a very large number, or the hero's face.
IdleGate& AddGate(SceneObject& road, const IdleGatePlace& place) {
    static const MeshPtr frameMesh = kit::Bake(models::GateFrame()), paneMesh = kit::Bake(models::GatePane());
    const templates::GateLook& look = templates::LookOf(place.kind);
    const Color color = place.count < 0 ? palette::Bad : look.color;
    SceneObject& root = road.AddChild(std::string("Gate ") + look.header, Vec3(place.x, RoadY, place.z));
    IdleGate& gate = root.Add<IdleGate>();
    gate.kind = place.kind;
    gate.count = place.count;
    gate.sinkDepth = GateHeight + 0.7f;
    SceneObject& front = root.AddChild("Front");
    gate.front = front;
    kit::Mesh(front, frameMesh, {.name = "Frame", .material = templates::GateFrameMaterial(color)});
    kit::Mesh(front, paneMesh,
              {.name = "Pane", .position = {0, 0, 0.03f}, .material = templates::GatePaneMaterial(color)});
    kit::WorldLabel(front, look.header,
                    {.position = {0, models::GatePaneHeight + models::GateHeaderHeight / 2, -0.13f},
                     .size = 0.38f,
                     .box = {models::GatePaneWidth, models::GateHeaderHeight}});
    constexpr Vec2 ValueBox{models::GatePaneWidth - 0.15f, 1.7f};
    if (const auto hero = HeroOf(place.kind)) {
        SpriteRenderer& face = front.AddChild("Hero", Vec3(0, 1.05f, -0.06f)).Add<SpriteRenderer>();
        face.sprite = templates::HeroIcon(*hero);
        face.size = Vec2(1.2f);
    } else {
        const bool counts = place.kind != GateEnumType::AddWeapon;
        const std::string value = counts ? fmt::format("{:+}", place.count) : look.icon;
        Text& label = kit::WorldLabel(front, value, {.position = {0, 1.05f, -0.06f}, .size = 1.15f, .box = ValueBox});
        if (counts) gate.value = label;
    }
    // Narrower than the frame, as the runner's are, so that the row is in the gate or beside it.
    kit::Trigger(root, {.size = {PairWidth - RowColliderWidth, GateHeight, 0.2f},
                        .center = {0, GateHeight / 2, 0},
                        .layer = Layers::Gate});
    return gate;
}

void AddRoadItems(SceneObject& road, PrototypeDesk& desk) {
    for (const IdleGatePlace& place : IdleGates) desk.gates.push_back(AddGate(road, place));
    for (int i = 0; i < 5; ++i) {
        for (const float x : {0.0f, LaneX})
            road.AddChild("Coin", templates::BuildCoin).SetLocalPosition({x, RoadY + 0.3f, CoinsZ + 4 * float(i)});
    }

    SceneObject& bump = road.AddChild("Bump", Vec3(0, RoadY, BumpZ));
    kit::Mesh(bump, models::Crate({1.2f, 0.28f, 1.2f}), {.position = {0, 0.14f, 0}});
    kit::Trigger(bump, {.size = {1.2f, 1, 1.2f}, .center = {0, 0.5f, 0}, .layer = Layers::GameCube});

    templates::Gap().Copy(Vec3(-LaneX, RoadY, GapZ), {}, road).SetActive(true);

    SceneObject& line = road.AddChild("Finish Line", Vec3(0, RoadY, LineZ));
    kit::Trigger(line, {.size = {RoadWidth + 3, 4, 0.5f}, .center = {0, 1, 0}, .layer = Layers::FinishLine});
    kit::Mesh(line, models::FinishStrip(RoadWidth), {.position = {0, 0.02f, 0}, .material = kit::Matte()});
    kit::Mesh(line, models::FinishTower().Move(RoadHalfWidth + 0.25f, 0, 0).Pair());
    auto& finish = line.Add<FinishLine>();
    for (const float x : {-RoadHalfWidth, RoadHalfWidth}) {
        SceneObject& burst = line.AddChild("Confetti", Vec3(x, 3, 0));
        kit::Confetti(burst, {.scale = 1.5f});
        finish._confettis.push_back(burst);
    }

    SceneObject& tank = road.AddChild("Money Tank", Vec3(LaneX, RoadY, TankZ));
    kit::Mesh(tank, models::TankBody(), {.material = Share(Material{.color = palette::Good, .gloss = 0.6f})});
    kit::Mesh(tank, models::TankTrim(), {.material = kit::Glossy()});
    kit::Trigger(tank, {.size = {1.4f, 2, 0.8f}, .center = {0, 1, 0}, .layer = Layers::MoneyTank});
    // Small: the camera passes close by the tank when the row runs on to the prize.
    kit::WorldLabel(tank, "$$$", {.position = {0, 1.9f, -0.4f}, .size = 0.3f, .color = palette::Gold});
}

SceneObject& AddPrize(SceneObject& road) {
    SceneObject& prize = road.AddChild("Prize", Vec3(0, RoadY, PrizeZ));
    kit::Trigger(prize, {.size = {RoadWidth, 3, 3.4f}, .center = {0, 1.5f, 0}, .layer = Layers::FinishWeapon});
    kit::Mesh(prize, models::PrizePedestal(), {.material = kit::Glossy()});
    kit::Spin(
        kit::Mesh(prize, models::Sunburst(4.5f, palette::Gold), {.position = {0, 2.4f, 1.8f}, .material = kit::Sheer()})
            .Object(),
        axis::Forward, 14);
    kit::WorldLabel(prize, "NEW HERO", {.position = {0, 3.3f, 0}, .size = 0.5f}).shade = palette::Gold;
    return prize.AddChild("Prize Hand", Vec3(0, 1.9f, 0)).SetLocalScale(0.42f * 3);
}

IdlePlayer& AddIdleRow(Scene& scene) {
    SceneObject& runner = scene.Add("Idle Player", Vec3(0, RowY, 0));
    kit::Trigger(runner, {.size = {RowColliderWidth, 0.9f, 0.6f}, .layer = Layers::Player});
    kit::Body(runner, {.kinematic = true});
    IdlePlayer& row = runner.Add<IdlePlayer>();
    CharacterControllerIdle& movement = *(row._characterController = runner.Add<CharacterControllerIdle>());
    movement.RoadWidth = RoadWidth;
    movement.ForwardSpeed = measures::RunSpeed;  // The runner's pace; the area has a RunSpeed of its own.
    row._damageMultiplier = IdleDamagePerCount;
    row._fireRateMultiplier = IdleRatePerCount;
    row._rangeMultiplier = IdleRangePerCount;

    // The seven children that the prototype counts on, the aim first and the marketing army seventh.
    SceneObject& aim = runner.AddChild("Aim");
    row.handRotationFollower = aim.Add<HandRotationFollower>();
    row.handRotationFollower->SetEnabled(false);
    SceneObject& lean = aim.AddChild("Lean");
    movement.RotationObject = lean;
    SceneObject& hover = lean.AddChild("Hover");
    row._animator = kit::Animate(hover, AnimationClip::Loop(2).Bob("", {0, 0.02f, 0})).Get<Animator>();
    row._handContainer = hover.AddChild("Hands").SetLocalScale(IdleHandScale);

    row._levelUpParticle = runner.AddChild("Level Up").SetActive(false);
    kit::Stars(*row._levelUpParticle, {.rate = 12});
    row.PetParent = runner.AddChild("Pet Holder", Vec3(0.9f, 0.4f, -0.4f));
    row.finishBossCam = runner.AddChild("Finish View").SetActive(false);
    row.Timer = runner.AddChild("Timer", Vec3(0, 1.4f, 1)).SetActive(false);
    kit::WorldLabel(*row.Timer, "5s", {.size = 0.6f, .color = palette::White});
    kit::BlobShadow(runner.AddChild("Shadow", Vec3(0, RoadY - RowY + 0.02f, 0)), 0.6f);
    runner.AddChild("Army");
    return row;
}

/// The views of the city and of play; the camera that takes them is the sea's, which comes with its islands.
void AddViews(Scene& scene, IdleGameManager& manager, IdlePlayer& row, PrototypeDesk& desk) {
    desk.theme = AddTheme(scene.Add("Theme"), LoadThemes()[0], row.Object());

    // Low behind the row, so that the title shows the hand that is about to run and the road before it.
    VirtualCamera& city = scene.Add("City View", Vec3(0, 4.6f, -8.5f)).Add<VirtualCamera>();
    city.Object().LookAt({0, RoadY, 9});
    city.lens.fieldOfView = 50;
    manager.IdleVcam = city;

    // Close behind and low, so that the row stands large in the lower part of the picture, just over the tray.
    VirtualCamera& play = scene.Add("Play View").SetLocalAngles({25, 0, 0}).SetActive(false).Add<VirtualCamera>();
    play.follow = row.Object();
    play.followOffset = {0, 3.8f, -4.6f};
    play.followAxes = {0.4f, 0, 1};
    play.lens.fieldOfView = 58;
    manager.GameVcam = play;
}

void AddScreens(Scene& scene, IdleGameManager& manager, PrototypeDesk& desk) {
    SceneObject& city = kit::Screen(scene.Add("City Screen"));
    manager.IdleCanvas = city;
    desk.cityScreen = city;
    SceneObject& title = kit::Group(city, "Title");
    desk.cityTitle = title;
    kit::Ribbon(title, "IDLE PROTOTYPE", {kit::Top, {0, -70}, {400, 72}});
    kit::Label(title, "The older battle: its own row, roster and runner.", {kit::Top, {0, -150}, {480, 64}},
               {.size = 24, .wrap = true});
    // Above START, clear of the hand and of the prize's own words.
    desk.status = kit::Title(city, "", {kit::Bottom, {0, 268}, {500, 70}}, 40);
    kit::Button(city, "START", {kit::Bottom, {0, 150}, {280, 96}}, {.text = "START"})
        .onClick.Wire(desk, &PrototypeDesk::Start);

    SceneObject& play = kit::Screen(scene.Add("Play Screen"));
    desk.playScreen = play;
    // The prototype's own controls, on a tray of their own under a heading, as a panel of the game would be.
    kit::Panel(play, "Control Tray", {kit::Bottom, {0, 70}, {532, 128}});
    kit::Label(play, "PROTOTYPE", {kit::Bottom, {0, 116}, {300, 30}}, {.size = 22, .color = palette::Gold});
    SceneObject& buttons = kit::Row(play, "Buttons", {kit::Bottom, {0, 56}, {520, 72}}, 10);
    IdlePlayer& row = *manager.IdlePlayer;
    kit::Button(buttons, "FIRE", {.size = {120, 72}}, {.text = "FIRE"}).onClick.Wire(row, &IdlePlayer::StartFire);
    kit::Button(buttons, "+1 HAND", {.size = {120, 72}}, {.text = "+1 HAND", .color = palette::Good})
        .onClick.Wire([&row] { row.HitGate(GateEnumType::AddWeapon, 0); });
    kit::Button(buttons, "HERO", {.size = {120, 72}}, {.text = "HERO", .color = palette::Sky})
        .onClick.Wire(desk, &PrototypeDesk::NextHero);
    kit::Button(buttons, "DEBUFF", {.size = {120, 72}}, {.text = "DEBUFF", .color = palette::Bad})
        .onClick.Wire(row, &IdlePlayer::DebuffPlayer);
}

}  // namespace

void BuildIdlePrototype(Scene& scene) {
    RunnerScene s(scene);
    AddPrototypeStates(s);
    s.AddManager<LevelManager>("LevelManager");
    // The runner's row stays hidden: the prototype's hands still take their range and damage from it.
    AddPlayerRow(s);
    AddEffects(s);
    AddTargets(s);
    AddSounds(s);
    AddServices(s);
    AddTouchInput(s);
    s.game.Player->Object().SetActive(false);
    s.game._characterController->SetEnabled(false);
    // A scratch save has no slots filled and no gate taken, which would leave the shots dying at the fingertips:
    // the hidden runner is given the range of a few gates, so that they fly on into the gates ahead.
    s.game.Player->_rangeCount = HiddenRunnerRangeCount;

    auto& roster = s.AddManager<IdleWeaponManager>("IdleWeaponManager");
    for (int hero = 0; hero < RosterSize; ++hero)
        roster._weapons.push_back({.Weapon = s.roster->Weapons()[hero].Weapon});

    SceneObject& road = scene.Add("Idle Road");
    AddRoad(road);
    IdlePlayer& row = AddIdleRow(scene);
    auto& manager = s.AddManager<IdleGameManager>("IdleGameManager");
    manager.IdlePlayer = row;
    auto& desk = s.AddManager<PrototypeDesk>("Prototype Desk");
    desk.manager = manager;
    AddRoadItems(road, desk);
    AddViews(scene, manager, row, desk);
    desk.prizeStand = AddPrize(road);
    AddScreens(scene, manager, desk);
}

}  // namespace scenes
