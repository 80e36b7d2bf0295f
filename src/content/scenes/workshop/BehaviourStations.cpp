/*
 * Fills two workshop pages with small behaviours at work, one with objects in the world and one
 * with an interface panel. Helper functions build one exhibit each and return a handle where a
 * button has to reach it later. The buttons are wired last, to handlers that hold Refs or
 * components, because they run long after the build function has returned.
 */
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Model.h"
#include "content/models/merge/Crystals.h"
#include "content/scenes/workshop/Stations.h"
#include "game/behaviours/AutoLooper.h"
#include "game/behaviours/BounceAnimation.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/behaviours/ChangeMaterialColor.h"
#include "game/behaviours/DieTimer.h"
#include "game/behaviours/Follower.h"
#include "game/behaviours/HeroButton.h"
#include "game/behaviours/LookAtCamera.h"
#include "game/behaviours/OffsetTransform.h"
#include "game/behaviours/ParticleMover.h"
#include "game/behaviours/ParticleSender.h"
#include "game/behaviours/RotateAroundCenter.h"
#include "game/behaviours/TextureOffset.h"
#include "game/behaviours/UiDotAnimation.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/SuperHeroType.h"

using namespace engine;

namespace scenes {
namespace {

SceneObject& AddStone(SceneObject& parent, int level, Vec3 position, float scale = 0.7f) {
    return kit::Mesh(parent, models::Crystal(level).shape, {.position = position, .scale = scale}).Object();
}

void AddCarousel(SceneObject& stage) {
    SceneObject& carousel = stage.AddChild("Carousel", {-1.2f, 0.6f, 2.6f});
    carousel.Add<RotateAroundCenter>().rotationSpeed = 70;
    // This stone sits on the axis and turns on the spot, while the next one circles it at a
    // distance of 1.1.
    kit::Trigger(AddStone(carousel, 3, {}), {});
    kit::Trigger(AddStone(carousel, 8, {1.1f, 0, 0}), {});
}

/// A star that paces up and down, and a moon that trails it and keeps its face to the camera.
Follower& AddChase(SceneObject& stage) {
    SceneObject& star = AddStone(stage, 7, {-1.5f, 0.6f, 1.2f});
    star.Add<AutoLooper>().ToMoveX = 1.5f;
    SceneObject& moon = AddStone(stage, 11, {0, 0.6f, 0.4f});
    moon.Add<LookAtCamera>();
    auto& follower = moon.Add<Follower>();
    follower.Target = star;
    // LookAtCamera already turns the moon, and a follower that copied the star's rotation would
    // work against it.
    follower.FollowRotation = false;
    follower.FollowPositionSpeed = 2;
    return follower;
}

void AddBelt(SceneObject& stage) {
    // Draws four slanted stripes per tile, bent at the middle line. At v = 0.5 the colour changes
    // at u = 0.125, but at the edges, where 0.5 is added, the tile begins with the dark half,
    // which gives an arrow shape.
    const auto stripe = [](Vec2 uv) {
        return Repeat(4 * uv.x + std::abs(uv.y - 0.5f), 1) < 0.5f ? palette::Action : palette::Ink;
    };
    const kit::Shape slab = kit::Quad(4, 0.6f);
    Mesh mesh = kit::ToMesh(slab);
    // One pair per vertex, in the order of the slab's vertices, which the mesh must share. Across
    // the length of 4, u runs from -1 to 1, so the texture shows twice; across the width of 0.6, v
    // runs from 0 to 1.
    for (const kit::Shape::Vertex& corner : slab.vertices)
        mesh.uvs.emplace_back(corner.position.x / 2, corner.position.z / 0.6f + 0.5f);
    // Repeating is needed because u leaves the range 0 to 1, and the scrolling offset carries it
    // further still.
    const MaterialPtr stripes = Share(Material{.texture = Texture::Paint({128, 32}, stripe, {.repeat = true})});

    MeshRenderer& belt = kit::Mesh(stage, Share(std::move(mesh)), {.position = {0, 0.02f, -0.9f}, .material = stripes});
    auto& scroll = belt.Object().Add<TextureOffset>();
    scroll._meshRenderer = belt;
    scroll._offsetX = true;
    scroll._speedX = 0.4f;

    auto& rail = stage.AddChild("Rail").Add<LineRenderer>();
    rail.points = {{-2, 0.1f, -0.5f}, {2, 0.1f, -0.5f}};
    rail.Object().Add<ChangeMaterialColor>()._lineRenderer = rail;
}

/// Coins that fly to the target, and then go back to their pool.
void SendCoins(Ref<SceneObject> target) {
    SceneObject& original = Template("Homing Coins", [](SceneObject& root) {
        root.Add<ParticleSender>()._poolableObject = root.Add<PoolableObject>();
        auto& mover = root.Add<ParticleMover>();
        mover._particleSystem = kit::Coins(root, {.count = 14});
        mover._particleSystem->settings.lifetime = {0.8f, 1.3f};
        mover._particleSystem->settings.gravity = 4;
        // Longer than the longest coin lifetime of 1.3, so no coin is cut off in flight.
        mover._hideParticleDuration = 1.5f;
    });
    // The target is set on every use, since a copy that comes back from the pool may still hold
    // the last one.
    LevelManager::Instance().GetOrAddPool(original, {}, 0).Get({0, 0.5f, -1.6f}).Get<ParticleMover>()->_finalPos =
        target;
}

void DropHeart(Ref<SceneObject> stage) {
    stage->AddChild("Heart", [](SceneObject& root) {
        // The bounce sits on the stone and the offset on its parent, so the two do not work on the
        // same transform.
        AddStone(root.SetLocalPosition({Random::Range(-1.5f, 1.5f), 0.5f, -1.7f}), 6, {}).Add<BounceAnimation>();
        root.Add<OffsetTransform>()._offset = {0, 0.2f, 0};
        root.Add<DieTimer>()._timer = 1.5f;
    });
}

HeroButton& AddHeroButton(SceneObject& row, SuperHeroType hero) {
    const std::string name(NameOf(hero));
    const auto parts = kit::Button(row, name, {.size = {136, 64}}, {.text = name, .color = palette::White});
    auto& button = parts.root.Add<HeroButton>();
    button._text = parts.label;
    // One assignment sets both the resting colour and the colour shown now, so the button looks
    // unselected from the start.
    button._defaultColor = parts.image.color = palette::Muted;
    button._selectedColor = palette::Action;
    button._defaultTextColor = palette::Pale;
    parts.onClick.Wire(button, &HeroButton::Select);
    return button;
}

}  // namespace

void BuildBehaviourStation(SceneObject& stage) {
    const Bench bench(stage, "Things that turn, follow, scroll, fly home and clear themselves away.");
    AddCarousel(stage);
    const Ref<Follower> moon = AddChase(stage);
    AddBelt(stage);
    const Ref<SceneObject> crown = AddStone(stage, 21, {1.5f, 0.6f, 2.6f}, 0.9f);
    crown->Add<BounceAnimation>().permament = true;
    bench.AddButton("COINS").Wire([crown] { SendCoins(crown); });
    // Captures a Ref made from the stage. Capturing the parameter by reference would tie the
    // handler to this function's argument instead of a handle.
    bench.AddButton("HEART").Wire([stage = Ref(stage)] { DropHeart(stage); });
    // Reads the follower's own flag at each press, so the button needs no state that could drift
    // from it.
    bench.AddButton("FOLLOW").Wire([moon] { moon->FollowPosition ? moon->StopFollowing() : moon->StartFollowing(); });
}

void BuildPanelStation(SceneObject& stage) {
    const Bench bench(stage, "A panel that fades, buttons that take turns, and a dot that wants to be seen.");
    SceneObject& panel = kit::Panel(bench.screen, "Panel", {.size = {480, 200}}).Object();
    auto& fader = panel.Add<CanvasGroupTweener>();
    fader.canvasGroup = panel.Add<CanvasGroup>();
    fader.startOpen = true;
    kit::Dot(panel).Add<UiDotAnimation>();

    SceneObject& row = kit::Row(panel, "Heroes", kit::Inset());
    List<Ref<HeroButton>> buttons;
    for (int hero = 0; hero < 3; ++hero) buttons.push_back(AddHeroButton(row, SuperHeroType(hero)));
    // Needs a second pass, because each button takes a copy of the complete list and then removes
    // itself. With three heroes, each ends up knowing the two others.
    for (const Ref<HeroButton>& button : buttons) {
        button->_otherButtons = buttons;
        button->_otherButtons.Remove(button);
    }

    bench.AddButton("OPEN").Wire(fader, &CanvasGroupTweener::Open);
    bench.AddButton("SHUT").Wire(fader, &CanvasGroupTweener::Close);
    bench.AddButton("BLANK").Wire(fader, &CanvasGroupTweener::SetZero);
}

}  // namespace scenes
