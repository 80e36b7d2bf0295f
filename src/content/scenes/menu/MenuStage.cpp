/*
 * Builds the menu's backdrop well below the scene's origin: a sky of colour bands, drifting
 * clouds, a turning light for the hero, and the orthographic camera that views them. AddMenuStage
 * has to run before AddMergeBoard and AddStageCanvas, since it stores the holders and the camera
 * in the RunnerScene, where those two pick them up. Depth along z sets how far back a thing
 * stands, while StageOrder sorts the light and the canvases.
 */
#include "content/scenes/menu/MenuStage.h"

#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/scenes/RunnerScene.h"
#include "engine/render/camera/Camera.h"
#include "game/behaviours/AutoLooper.h"
#include "game/behaviours/Rotate.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"

using namespace engine;

namespace scenes {
namespace {

constexpr Vec3 StagePosition{0, -300, 0};
// Ties in with the camera's farClip of 40: the view ends at z = 20 on the stage, so the sky at 18,
// which is 38 away, just fits.
constexpr float CameraDistance = 20;

constexpr Color Zenith = Color::Hex(0x2F8BFF), Noon = Color::Hex(0x6FD2FF);
constexpr Color Haze = Color::Hex(0xB9A4FF), Dusk = Color::Hex(0x6A4CE0);

/// A band of the sky between two heights, wider than any screen.
kit::Shape Band(float bottom, float top, Color below, Color above) {
    return kit::Quad(30, top - bottom).Turn(-90, 0, 0).Gradient(below, above).Move(0, (top + bottom) / 2, 0);
}

kit::Shape Sky() {
    // Neighbours share the colour at their common edge, such as Noon at height 2 and Haze at -2,
    // so no seam shows. Change both bands together.
    return {Band(8, 14, Zenith, Zenith), Band(2, 8, Noon, Zenith), Band(-2, 2, Haze, Noon), Band(-7, -2, Dusk, Haze),
            Band(-14, -7, Dusk, Dusk)};
}

kit::Shape Sunburst() {
    const kit::Shape ray = kit::Extrude({{0, 0}, {-1.0f, 7.5f}, {1.0f, 7.5f}}, 0);
    // The fade is set on one ray before it is copied, so that it runs from the centre outwards. A
    // ray is about 15 degrees wide and the copies are 30 apart, which leaves gaps as wide as the
    // rays.
    return ray.Gradient(palette::White.WithAlpha(0.42f), palette::White.WithAlpha(0)).Around(12, axis::Forward);
}

kit::Shape Cloud(Color foot) {
    const auto puff = [](float radius, float x, float y) {
        return kit::Disc(radius, {}, {}, 28).Turn(-90, 0, 0).Move(x, y, 0);
    };
    // Here the gradient comes after the puffs are joined, so one fade from foot to white spans the
    // whole cloud.
    return kit::Shape{puff(1, 0, 0.1f), puff(0.75f, 1.1f, -0.18f), puff(0.68f, -1.1f, -0.25f),
                      puff(0.48f, 1.9f, -0.44f), puff(0.42f, -1.85f, -0.5f)}
        .Gradient(foot, palette::White);
}

void AddClouds(SceneObject& stage) {
    struct Drift {
        Vec2 at;
        float size, seconds;
        Color foot;
    };
    const Drift drifts[] = {
        {{-3.5f, 5.6f}, 0.42f, 9, Noon.Lighter(0.4f)},      {{3.6f, 5.9f}, 0.34f, 12, Noon.Lighter(0.4f)},
        {{-4.3f, -0.9f}, 0.85f, 11, Haze.Lighter(0.2f)},    {{4.3f, -1.9f}, 0.95f, 14, Haze.Lighter(0.1f)},
        {{-4.0f, -4.0f}, 1.0f, 16, Lerp(Haze, Dusk, 0.4f)}, {{4.4f, -5.0f}, 1.1f, 13, Lerp(Haze, Dusk, 0.6f)},
    };
    for (const Drift& drift : drifts) {
        // The sign mirrors clouds on the left, so their longer tail points outwards as it does on
        // the right.
        const kit::Shape cloud = Cloud(drift.foot).Scale(Sign(drift.at.x) * drift.size, drift.size, 1);
        const kit::MeshOptions placed{
            .name = "Cloud", .position = {drift.at, 14}, .material = kit::Unlit(), .castShadows = false};
        auto& drifting = kit::Mesh(stage, cloud, placed).Object().Add<AutoLooper>();
        // Moves towards the middle: a cloud at -3.5 heads for -2.9, one at 3.6 for 3.0.
        drifting.ToMoveX = drift.at.x - Sign(drift.at.x) * 0.6f;
        drifting.Duration = drift.seconds;
    }
}

/// The light behind whichever hero is on show.
void AddSpotlight(SceneObject& stand) {
    MeshRenderer& rays =
        kit::Mesh(stand, Sunburst(), {.name = "Sunburst", .position = {0, 0, 15}, .material = kit::Sheer()});
    rays.sortingOrder = SkyOrder;
    auto& turn = rays.Object().Add<Rotate>();
    turn.eulerAngles = axis::Forward;
    turn.speed = 5;

    kit::Glow(stand, {.position = {0, 0, 12}, .color = palette::White.WithAlpha(0.5f), .size = 6})
        .Get<Renderer>()
        ->sortingOrder = SkyOrder;
    ParticleSystem& glints =
        kit::Twinkles(stand, {.position = {0, 0, 9}, .color = palette::White, .rate = 4, .scale = 1.1f});
    glints.settings.radius = 2.2f;
    glints.sortingOrder = SkyOrder;
}

Camera& AddCamera(RunnerScene& s) {
    auto& camera = s.scene.Add("MergeCamera", StagePosition + axis::Back * CameraDistance).Add<Camera>();
    camera.lens = {.orthographic = true, .orthographicSize = 480 * StageUnit, .farClip = 40};
    camera.clear = ClearMode::Color;
    camera.background = Dusk;
    camera.fog = false;
    camera.shadows = false;
    return camera;
}

}  // namespace

void AddMenuStage(RunnerScene& s) {
    SceneObject& stage = s.scene.Add("MergeArea", StagePosition);
    s.mergeArea = s.loadout->_mergeArea = stage;
    kit::Mesh(stage, Sky(), {.name = "Sky", .position = {0, 0, 18}, .material = kit::Unlit(), .castShadows = false});
    AddClouds(stage);

    s.loadout->_slotObject = stage.AddChild("HandStand", AddSpotlight);
    s.loadout->_gridObject = stage.AddChild("Grid");

    // Kept for AddStageCanvas, which reads it when a canvas is made.
    s.cameras._mergeCamera = AddCamera(s);
    s.game.MergeCamera = s.cameras._mergeCamera->Object();
}

// Position is in the parent's units but size is in interface units: a width of 132 spans 2 on the
// stage.
SceneObject& AddStageCanvas(RunnerScene& s, SceneObject& parent, std::string name, Vec3 position, Vec2 size,
                            StageOrder order) {
    SceneObject& root = kit::WorldCanvas(parent, std::move(name), position, size, StageUnit);
    root.Get<Canvas>()->camera = s.cameras._mergeCamera;
    root.Get<Canvas>()->sortOrder = order;
    return root;
}

}  // namespace scenes
