#include "content/scenes/marketing/AdArmy.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/marketing/AdBoss.h"
#include "content/scenes/marketing/Footage.h"
#include "content/templates/Fleeting.h"
#include "content/templates/targets/Gates.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/BulletArmy.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/GateArmy.h"
#include "game/marketing/PositionRecordFollower.h"
#include "game/marketing/PositionRecorder.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

constexpr float ArmyAhead = 5.5f;  ///< Of the runner.
constexpr float CountBehind = 3;   ///< Of the army's front.

SceneObject& ArmyBullet() {
    return Template("Army Bullet", [](SceneObject& root) {
        root.Add<PoolableObject>();
        const kit::Shape shell = kit::Capsule(0.17f, 0.62f, 8).Gradient(palette::Gold, palette::Action) +
                                 kit::Sphere(0.12f, 6).Paint(palette::White).Glowing(0.6f).Move(0, 0.28f, 0);
        kit::Mesh(root, shell.Turn(90, 0, 0).Move(0, 0.2f, 0), {.material = kit::Vivid(), .castShadows = false});
    });
}

SceneObject& ArmyPop() {
    return templates::Fleeting("Army Pop", 0.6f, [](SceneObject& root) {
        kit::Sparks(root, {.color = palette::Gold, .count = 6, .scale = 0.4f});
    });
}

/// A pane that widens or lengthens the army, green when it adds and red when it takes.
SceneObject& ArmyGate(GateArmy::GateArmyType type, int count) {
    const bool length = type == GateArmy::GateArmyType::Length;
    const std::string name = fmt::format("Army Gate {} {:+}", length ? "Rows" : "Columns", count);
    return Template(name, [=](SceneObject& root) {
        root.Add<PoolableObject>();
        GateArmy& gate = root.Add<GateArmy>();
        gate.GateType = type;
        gate.Count = count;
        constexpr float Width = measures::PairWidth * 1.6f, Height = measures::GateHeight;
        kit::Trigger(root, {.size = {Width, Height, 0.4f}, .center = {0, Height / 2, 0}, .layer = Layers::Gate});
        const Color tint = count > 0 ? palette::Good : palette::Bad;
        kit::Mesh(root, kit::Box({Width, Height, 0.12f}, 0.05f).Move(0, Height / 2, 0).Paint(tint.WithAlpha(0.55f)),
                  {.material = templates::GatePaneMaterial(tint), .castShadows = false});
        kit::Mesh(
            root,
            kit::Box({Width + 0.2f, 0.2f, 0.25f}, 0.08f).Paint(tint.Darker(0.2f)).Move(0, Height, 0) +
                kit::Box({0.2f, Height, 0.25f}, 0.08f).Paint(tint.Darker(0.2f)).Move(Width / 2, Height / 2, 0).Pair());
        kit::WorldLabel(root, fmt::format("{:+}", count), {.position = {0, 1.3f, -0.1f}, .size = 0.9f});
        kit::WorldLabel(root, length ? "ROWS" : "COLUMNS", {.position = {0, 0.5f, -0.1f}, .size = 0.42f});
    });
}

/// The run's view, which opens wider as the army grows longer. The switches have it on exactly while the run shows.
VirtualCamera& ArmyView(RunnerScene& s) {
    using namespace measures;
    VirtualCamera& view =
        s.scene.Add("Army View").SetLocalAngles({RunViewPitch, 0, 0}).SetActive(false).Add<VirtualCamera>();
    view.priority = 15;  // Over the run's own view, under those of the finish.
    view.follow = s.game.Player->Object();
    view.followOffset = RunViewOffset + Vec3(0, 0.6f, -0.8f);
    view.followAxes = {0.3f, 0, 1};
    view.damping = {0.35f, 0, 0};
    view.lens.fieldOfView = RunFieldOfView;
    return view;
}

Obstacle ArmyObstacle(GateArmy::GateArmyType type, int count) {
    const auto item = std::make_shared<LevelItem>(LevelItem{.prefabs = {ArmyGate(type, count)}});
    return {.LevelItem = item, .ObstaclePlacement = ObstaclePlacement::Center, .xSpace = 0, .zSpace = 14};
}

}  // namespace

void BuildAdArmy(Scene& scene) {
    BuildRunnerScene(scene, [](RunnerScene& s) {
        ClearForFootage(s);
        CpiManager& cpi = *s.marketing;
        cpi.CpiModeActive = true;
        cpi.BulletsMoveForward = true;
        cpi.FireRate = 30;

        constexpr int RoadPieces = 8, ShownLevel = 6;
        using enum GateArmy::GateArmyType;
        s.data.Level = ShownLevel;
        const auto level = std::make_shared<LevelData>(LevelData{.Level = ShownLevel});
        level->FinishLine = BossArena();
        level->Roads.resize(RoadPieces);
        level->Obstacles = {ArmyObstacle(Length, 2), ArmyObstacle(Width, 2), ArmyObstacle(Length, 3),
                            ArmyObstacle(Width, -1), ArmyObstacle(Width, 3), ArmyObstacle(Length, 2)};
        s.levels->Levels = {level};

        Player& row = *s.game.Player;
        // It leads the hands, and its rows trail back towards them, where the camera has it all in view.
        SceneObject& holder =
            row.Object().AddChild("Army", Vec3(0, measures::RoadY + 0.05f - measures::RowY, ArmyAhead));
        // With a body of its own, what it meets is its own, not the runner's as well.
        kit::Body(holder, {.kinematic = true});
        kit::Trigger(holder, {.size = {1.2f, 1, 0.6f}, .center = {0, 0.5f, 0}, .layer = Layers::Player});
        BulletArmy& army = holder.Add<BulletArmy>();
        army._bullet = ArmyBullet();
        army._destroyParticle = ArmyPop();
        army._bulletSize = {0.5f, 0, 0.62f};
        // The count rides low over the army's rows on a follower of its path, which smooths its steering. Nearer the
        // camera than the army's front, which uses a gate up as it meets it, it shows below the text of every gate
        // ahead; over the front it was drawn over the gate's number.
        SceneObject& count = s.scene.Add("Army Count");
        PositionRecordFollower& follower = count.Add<PositionRecordFollower>();
        follower.Target = holder.Add<PositionRecorder>();
        army._countText =
            kit::WorldLabel(count, "", {.position = {0, 0.9f, -CountBehind}, .size = 0.55f, .faceCamera = true});
        army._vCam = ArmyView(s);
        cpi.GameCamera = army._vCam;

        // A strike would knock the row and its army over, and the rows with it.
        CpiSettings& settings = AddMarketingBoss(s, RoadPieces, false);
        settings.bulletArmy = army;
    });
}

}  // namespace scenes
