/*
 * Builds two workshop pages around one jointed toy robot: an endless run along a short track, and
 * a stall that sells characters. On the track, Laps watches the runner's position and the
 * end-of-run event, and sends it back to the start with fresh pickups. At the stall, buttons call
 * Stall, which talks to the game's shared managers and announces each result on the event bus,
 * from which it also reads its own news line. The build functions set the fields of both
 * components, which use them unchecked once frames run.
 */
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/models/world/Road.h"
#include "content/scenes/workshop/Stations.h"
#include "content/templates/Road.h"
#include "engine/animation/Animator.h"
#include "engine/render/Graphics.h"
#include "game/behaviours/DieTimer.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/characters/CharacterManager.h"
#include "game/core/characters/HumanoidController.h"
#include "game/core/data/DataManager.h"
#include "game/core/events/EventBus.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/core/motion/PickableObject.h"
#include "game/core/motion/WorldCurver.h"
#include "game/runner/Layers.h"
#include "game/services/AppInfo.h"
#include "game/services/offers/DailyRewardManager.h"

using namespace engine;
using namespace kit;

namespace scenes {
namespace {

AnimationGraphPtr RobotAnimations() {
    // Built at the first call and shared by all robots. The clips find their targets by name, so
    // Body, ArmL, ArmR, LegL and LegR must match the children made in AddRobot.
    static const AnimationGraphPtr graph = [] {
        // The legs swing in opposite directions, and the body bobs twice per loop, once for each
        // step. It is a function because two clips extend it in different ways.
        const auto stride = [] {
            return AnimationClip::Loop(0.5f)
                .Swing("LegL", {45, 0, 0})
                .Swing("LegR", {-45, 0, 0})
                .Bob("Body", {0, 0.04f, 0}, 0, 2);
        };
        // Goes from 0 through 180 at half time to 360 degrees, so the spin ends in the pose it
        // began with and runs on without a jump.
        const auto turn = [](float phase) { return Vec3(0, 360 * phase, 0); };
        // The clips that play once name Running as a third value, the state that follows them. The
        // looping ones name none.
        return Animations({
            {"DynIdle",
             AnimationClip::Loop(1.6f).Bob("Body", {0, 0.02f, 0}).Swing("ArmL", {0, 0, 6}).Swing("ArmR", {0, 0, -6})},
            {"Running", stride().Swing("ArmL", {-50, 0, 0}).Swing("ArmR", {50, 0, 0})},
            {"JogBox", stride().Turn("Body", {14, 0, 0}).Turn("ArmL", {-90, 0, 0}).Turn("ArmR", {-90, 0, 0})},
            {"Jumping", AnimationClip::Once(0.6f).Move("Body", {{0, {}}, {0.5f, {0, 1, 0}}, {1, {}}}), "Running"},
            {"Spin", AnimationClip::Once(0.6f).Turn("Body", turn), "Running"},
            {"WaveDance",
             AnimationClip::Once(1.5f)
                 .Turn("ArmL", {0, 0, -150})
                 .Turn("ArmR", {0, 0, 150})
                 .Swing("Body", {0, 0, 16}, 0, 3),
             "Running"},
            {"Death", AnimationClip::Loop(0.25f).Swing("ArmL", {0, 0, 70}).Swing("ArmR", {0, 0, -70})},
        });
    }();
    return graph;
}

/// A wind-up toy about 1.4 tall that faces +z.
Animator& AddRobot(SceneObject& parent, Color color) {
    SceneObject& robot = parent.AddChild("Robot");
    // Clips move this child and leave the root to whoever places the robot. The limbs hang below
    // it, so they join in every bob, jump and spin.
    SceneObject& body = robot.AddChild("Body");
    kit::Mesh(body, {
                        Box({0.52f, 0.5f, 0.36f}, 0.1f, 2).Move(0, 0.68f, 0).Paint(color),
                        Box({0.5f, 0.38f, 0.42f}, 0.12f, 2).Move(0, 1.14f, 0),
                        Box({0.4f, 0.2f, 0.06f}, 0.03f).Move(0, 1.14f, 0.2f).Paint(palette::Ink),
                        Sphere(0.05f, 8).Move(0.1f, 1.14f, 0.22f).Pair().Paint(palette::Sky).Glowing(),
                        Limb({0, 1.3f, 0}, {0, 1.46f, 0}, 0.02f, 0.06f).Paint(color),
                        Torus(0.08f, 0.03f, 10).Turn(90, 0, 0).Move(0.09f, 0.7f, -0.24f).Pair().Paint(palette::Gold),
                    });
    // One mesh serves all four limbs. It hangs down from its origin, so a swing turns it about the
    // shoulder or hip. A leg placed at 0.44 ends at 0.44 - 0.34 = 0.1, which is its end radius
    // above the ground.
    const MeshPtr limb = Bake(Limb({}, {0, -0.34f, 0}, 0.07f, 0.1f).Gradient(color.Darker(0.3f), palette::White));
    kit::Mesh(body, limb, {.name = "ArmL", .position = {-0.34f, 0.84f, 0}});
    kit::Mesh(body, limb, {.name = "ArmR", .position = {0.34f, 0.84f, 0}});
    kit::Mesh(body, limb, {.name = "LegL", .position = {-0.14f, 0.44f, 0}});
    kit::Mesh(body, limb, {.name = "LegR", .position = {0.14f, 0.44f, 0}});
    Animator& animator = robot.Add<Animator>();
    animator.graph = RobotAnimations();
    return animator;
}

// The runner

constexpr float TrackY = 0.3f, TrackEnd = 15;

/// Sends the runner round again at the end of the track or after a fall, and lays its pickups out anew.
class Laps : public Component {
public:
    Ref<CharacterController> runner;
    // Filled while the track is built, and only switched on again later, so a star that is picked
    // up must be switched off and not destroyed.
    List<Ref<SceneObject>> pickups;

private:
    void OnEnable() override { WorkshopRunEnded.Join(this, &Laps::Restart); }
    void OnFrame() override {
        if (runner->Position().z > TrackEnd) Restart();
    }
    // The bend is a global shader value and would stay in force for whatever is drawn after this
    // page.
    void OnDisable() override { Use<Graphics>().SetGlobalFloat("_CurveStrength", 0); }

    // Turning the controller off and on runs its disable and enable steps again, so it starts
    // afresh and not in the middle of a fall. The position is put back first.
    void Restart() {
        runner->ResetPosition();
        runner->SetEnabled(false);
        runner->SetEnabled(true);
        SetActive(pickups, true);
    }
};

CharacterController& AddRunner(SceneObject& stage) {
    constexpr float HalfHeight = 0.722f;
    // The runner's origin is the middle of its collider: 0.3 + 0.722 = 1.022, so the box reaches
    // from the track at 0.3 up to 1.744. The model is lowered by the same half height to put its
    // feet on the track.
    SceneObject& runner = stage.AddChild("Runner", Vec3(0, TrackY + HalfHeight, 0));
    kit::Trigger(runner, {.size = {measures::RowColliderWidth, 2 * HalfHeight, 0.5f}, .layer = Layers::Player});
    // Kinematic, so the movement code and not the physics decides where the runner goes.
    kit::Body(runner, {.kinematic = true});
    SceneObject& model = runner.AddChild("Model", Vec3(0, -HalfHeight, 0));
    runner.Add<HumanoidController>().CharacterAnimator = AddRobot(model, palette::Action);

    CharacterController& movement = runner.Add<CharacterController>();
    // Sets the game's usual values, so the changes for this short track have to follow it.
    templates::TuneMovement(movement);
    movement.ForwardSpeed = 3;
    movement.RotationAngleY = 0;  // The runner itself is tilted here, and must keep facing down the track.
    movement.SetMovement(true);
    return movement;
}

SceneObject& AddPickup(SceneObject& stage, Vec3 position) {
    SceneObject& pickup = stage.AddChild("Star", position);
    kit::Mesh(pickup, Star(0.32f, 0.14f).Paint(palette::Gold), {.material = Glossy()});
    kit::Trigger(pickup, {.size = Vec3(0.6f), .layer = Layers::Gem});
    // The burst is an object apart from the star, so it can play on after the star is gone; its
    // DieTimer then removes it.
    pickup.Add<PickableObject>().PickEffect = Template("Star Burst", [](SceneObject& root) {
        kit::Stars(root);
        root.Add<DieTimer>();
    });
    return pickup;
}

void AddTrack(SceneObject& stage) {
    const Shape belt = Quad(measures::FeverLaneWidth + 0.1f, measures::PieceLength).Move(measures::FeverLaneX, 0, 0);
    // Joined with the fever lane into one shape, so the whole track is a single mesh.
    const Shape piece = models::RoadPiece({"", "bolt", Color::Hex(0xB4BEFF), palette::White, palette::Action}) +
                        belt.Paint(palette::Card);
    kit::Mesh(stage, piece, {.position = {0, TrackY, 6}, .material = Matte(), .castShadows = false});

    // Raised by half its size of 0.8, so that it stands on the track.
    SceneObject& crate = stage.AddChild("Crate", Vec3(1.3f, TrackY + 0.4f, 6));
    kit::Mesh(crate, Box(Vec3(0.8f), 0.1f).Paint(palette::Sky));
    kit::Trigger(crate, {.size = Vec3(0.8f), .layer = Layers::GameCube});

    // Lies 0.02 above the track, so that the two surfaces do not flicker through each other. The
    // trigger is 1 wide and the disc 1.6, so touching the rim alone does not count as a fall.
    SceneObject& gap = stage.AddChild("Gap", Vec3(-1.25f, TrackY + 0.02f, 10));
    kit::Mesh(gap, Disc(0.8f, palette::Black, palette::Ink) + Torus(0.8f, 0.07f).Paint(palette::Bad));
    kit::Trigger(gap, {.size = {1, 2, 0.6f}, .layer = Layers::Gap});
}

// The characters

/// Runs the stall, and hears what happens there over the event bus.
class Stall : public GameEventListener {
public:
    Ref<Text> status, news;
    Ref<SceneObject> marker;

    // The character becomes the current one only if Unlock reports success; otherwise the choice
    // stays as it was and only the news line changes.
    void Choose(Ref<Character> character) {
        const bool isOurs = character->Unlock();
        if (isOurs) CharacterManager::Instance().SetCurrentCharacterName(character->CharacterName);
        GameEvent::Trigger(isOurs ? character->CharacterName + " steps forward" : "Not enough coins");
    }

    /// A lucky reward is drawn; the other is always the same.
    void Collect(bool lucky) {
        DailyRewardManager& rewards = DailyRewardManager::Instance();
        if (!rewards.CanRewardNow()) return GameEvent::Trigger("The reward is not ready");
        const int coins = lucky ? rewards.GetRandomReward() : rewards.GetDefaultReward();
        DataManager::Instance().AddCoins(coins, false);
        // Starts the next wait only after the coins are paid. With the interval set in
        // OnFirstFrame that is 5 seconds.
        rewards.ResetNextRewardTime();
        GameEvent::Trigger(fmt::format("A reward of {} coins", coins));
    }

    void ShowLink() { GameEvent::Trigger(AppInfo::Instance().AppStoreBaseLink); }
    // Shows every GameEvent that reaches it, not just those triggered by the stall itself.
    void OnGameEvent(const GameEvent& event) override { news->text = event.EventName; }

private:
    // Waits for the first frame because the stall is added before the figures, so a search made
    // any earlier would find no characters.
    void OnFirstFrame() override {
        CharacterManager::Instance().Characters = Object().GetAllInChildren<Character>();
        DailyRewardManager& rewards = DailyRewardManager::Instance();
        rewards.RewardIntervalHours = 0;
        rewards.RewardIntervalSeconds = 5;
        // Storing the present moment as the next reward time makes the first reward ready at once.
        DailyRewardManager::StoreNextRewardTime(Clock::Local());
        AppInfo::Instance();
    }

    void OnFrame() override {
        // Rounded up, so 4.2 seconds left reads as 5, and "reward ready" does not appear while
        // part of a second remains.
        const int wait = CeilToInt(float(DailyRewardManager::Instance().TimeUntilReward()));
        const std::string coins = NumberFormatter::FormatNumber(float(DataManager::Instance().Coins), 1);
        status->text =
            fmt::format("{} coins, {}", coins, wait > 0 ? fmt::format("reward in {} s", wait) : "reward ready");
        marker->SetPosition(CharacterManager::Instance().CurrentCharacter()->Position());
    }
};

}  // namespace

void BuildRunnerStation(SceneObject& stage) {
    AddTrack(stage);
    Laps& laps = stage.Add<Laps>();
    laps.runner = AddRunner(stage);
    // The second number of each pair is the distance along z. The stars at 6 and 10 lie on the
    // other side of the road from the crate and the hole, so picking them up also steers the
    // runner past both.
    for (const Vec2& at : {Vec2(0, 3), Vec2(-1.2f, 6), Vec2(1.2f, 10), Vec2(0, 13)})
        laps.pickups.push_back(AddPickup(stage, {at.x, TrackY + 0.7f, at.y}));

    const Bench bench(stage,
                      "Drag to steer: pick up stars, push the crate, mind the hole. The slider bends the world.");
    // Sits on the same object as the CharacterController, where AddRunner put it.
    const Ref<HumanoidController> humanoid = laps.runner->Get<HumanoidController>();
    bench.AddButton("JUMP").Wire(humanoid, &HumanoidController::Jump);
    bench.AddButton("SPIN").Wire(humanoid, &HumanoidController::Spin);
    bench.AddButton("DANCE").Wire(humanoid, &HumanoidController::Dance);

    WorldCurver& curver = stage.Add<WorldCurver>();
    curver.CurveStrength = 0;
    // Scales the slider's share down: halfway gives 0.04, and the far end 0.08.
    kit::Slider(bench.screen, "Curve", {kit::Bottom, {0, 212}, {400, 28}})
        .onChange.Wire(curver, [&curver](float share) { curver.CurveStrength = 0.08f * share; });
}

void BuildCharacterStation(SceneObject& stage) {
    struct Offer {
        const char* name;
        int price;
        Color color;
    };
    constexpr Offer Offers[] = {
        {"Bolt", 0, palette::Action}, {"Sprocket", 20, palette::Good}, {"Widget", 60, palette::Gem}};

    const Bench bench(stage, "Collect the timed reward, or try your luck, then buy a character and choose it.");
    Stall& stall = stage.Add<Stall>();
    stall.status = kit::Label(bench.screen, "", {kit::Top, {0, -215}}, {.color = palette::Gold});
    stall.news = kit::Label(bench.screen, "", {kit::Top, {0, -260}, {480, 36}}, {.size = 24});
    stall.marker = kit::Mesh(stage, Torus(0.6f, 0.06f, 24).Paint(palette::Gold).Glowing(0.5f)).Object();
    bench.AddButton("REWARD", palette::Good).Wire(stall, &Stall::Collect, false);
    bench.AddButton("LUCKY", palette::Good).Wire(stall, &Stall::Collect, true);
    bench.AddButton("LINK").Wire(stall, &Stall::ShowLink);

    for (int i = 0; const Offer& offer : Offers) {
        // Turns the indices 0, 1 and 2 into -1, 0 and 1, so that figures 1.6 apart and buttons 162
        // apart are both centred and line up in the same order.
        const float place = float(i) - 1;
        SceneObject& figure = stage.AddChild(offer.name, Vec3(1.6f * place, 0, 0)).SetLocalAngles({0, 180, 0});
        AddRobot(figure, offer.color);
        Character& character = figure.Add<Character>();
        // The index moves on here, after place has been worked out from it, so nothing below may
        // rely on i for this offer.
        character.CharacterSequenceNumber = i++;
        character.CharacterName = offer.name;
        character.Price = offer.price;
        character.CharColor = offer.color;
        kit::Button(bench.screen, fmt::format("Choose {}", offer.name), {kit::Center, {162 * place, -130}, {150, 88}},
                    {.text = offer.name, .color = offer.color, .price = std::to_string(offer.price)})
            .onClick.Wire(stall, &Stall::Choose, Ref<Character>(character));
    }
}

}  // namespace scenes
