/*
 * Builds the world behind the menu in a place of its own, far below y 0, with a camera that looks
 * at nothing else. The scenery stands at growing z behind the plane z = 0, which holds the hand
 * stand, the slots and the grid. AddMenuStage passes these objects on to the loadout, the cameras
 * and the game.
 */
#include "content/scenes/MenuStage.h"

#include "content/kit/Model.h"
#include "content/kit/Palette.h"
#include "content/scenes/RunnerScene.h"
#include "engine/render/Camera.h"
#include "game/behaviours/Rotate.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"

using namespace engine;

// The camera looks straight along z. In the plane z = 0 a unit is 66 canvas units: the screen spans x +-4.1, y +-7.3.

namespace scenes {
namespace {

// The camera sees 60 units deep, so at 300 down nothing near y 0 comes into its picture.
constexpr Vec3 StagePosition{0, -300, 0};
constexpr float CameraDistance = 20;
constexpr float HandY = 3.4f;

constexpr Color Zenith = Color::Hex(0x3F8CF5);
constexpr Color Depths = Color::Hex(0x4B3BC4);

/// A wall that shades from sky to dusk, and goes on beyond any screen.
kit::Shape Backdrop() {
    // The shaded wall reaches y +-13, and the plain strips, 12 high and centred at +-19, carry on
    // from there to +-25.
    const kit::Shape wall = kit::Quad(40, 26).Turn(-90, 0, 0).Gradient(Depths, Zenith);
    return wall + kit::Quad(40, 12).Turn(-90, 0, 0).Paint(Zenith).Move(0, 19, 0) +
           kit::Quad(40, 12).Turn(-90, 0, 0).Paint(Depths).Move(0, -19, 0);
}

kit::Shape Sunburst() {
    const kit::Shape ray = kit::Extrude({{0, 0}, {-1.5f, 11}, {1.5f, 11}}, 0.01f);
    return ray.Gradient(palette::White.WithAlpha(0.2f), palette::White.WithAlpha(0)).Around(12, axis::Forward);
}

kit::Shape Cloud() {
    return kit::Shape{kit::Sphere(1), kit::Sphere(0.72f).Move(1.1f, -0.25f, 0).Pair(),
                      kit::Sphere(0.5f).Move(1.9f, -0.45f, 0)}
        .Scale(1, 0.8f, 0.5f)
        .Gradient(Color::Hex(0x9FC0FF), palette::White);
}

void AddScenery(SceneObject& stage) {
    kit::Mesh(stage, Backdrop(),
              {.name = "Backdrop", .position = {0, 0, 12}, .material = kit::Unlit(), .castShadows = false});
    // The factor 1.5 keeps the burst's centre behind the hand on screen: at z 10 it is 30 from the
    // camera and the hand is 20, so its height is 3.4 * 30 / 20 = 5.1. The glow at z 4 gets 24 /
    // 20 = 1.2 likewise. Both factors depend on CameraDistance.
    SceneObject& rays =
        kit::Mesh(stage, Sunburst(), {.name = "Sunburst", .position = {0, HandY * 1.5f, 10}, .material = kit::Sheer()})
            .Object();
    auto& turn = rays.Add<Rotate>();
    turn.eulerAngles = axis::Forward;
    turn.speed = 5;

    const kit::Shape clouds{Cloud().Move(-5, 2.2f, 0), Cloud().Mirror().Scale(0.8f).Move(5.3f, 6.4f, 0),
                            Cloud().Scale(0.55f).Move(-4.6f, 8.2f, 0),
                            Cloud().Mirror().Scale(0.6f).Move(5.2f, 1.4f, 0)};
    kit::Mesh(stage, clouds, {.name = "Clouds", .position = {0, 0, 8}, .material = kit::Unlit(), .castShadows = false});
    kit::Glow(stage, {.position = {0, HandY * 1.2f, 4}, .color = palette::Sky, .size = 8});
}

Camera& AddCamera(RunnerScene& s) {
    auto& camera = s.scene.Add("MergeCamera", StagePosition + axis::Back * CameraDistance).Add<Camera>();
    camera.lens.fieldOfView = 40;
    camera.lens.farClip = 60;
    camera.clear = ClearMode::Color;
    camera.background = Depths;
    camera.fog = false;
    camera.shadows = false;
    return camera;
}

}  // namespace

void AddMenuStage(RunnerScene& s) {
    SceneObject& stage = s.scene.Add("MergeArea", StagePosition);
    s.mergeArea = s.loadout->_mergeArea = stage;
    AddScenery(stage);

    // AddRosterEntry finds this child by its name and puts the heroes' hands under it, so the
    // stage has to be made before the roster.
    stage.AddChild("HandStand", Vec3(0, HandY, 0)).SetLocalAngles({-62, 0, 0}).SetLocalScale(3.6f);
    s.loadout->_slotObject = stage.AddChild("Slots");
    s.loadout->_gridObject = stage.AddChild("Grid");

    s.cameras._mergeCamera = AddCamera(s);
    s.game.MergeCamera = s.cameras._mergeCamera->Object();
}

}  // namespace scenes
