/*
 * Sets up fever mode in a run's scene: it reads the fever table and hands FeverModeManager its
 * speed, times, rockets, trails, timer bar and belt materials. The trails, the wind and the bar
 * are built switched off. The wind is the parent of the rush effects and of the fever view, so
 * switching it brings them in together. The player and the list of roads must be in place
 * beforehand, since both are read here.
 */
#include "content/scenes/Fever.h"

#include "content/Measures.h"
#include "content/kit/Model.h"
#include "content/kit/Motions.h"
#include "content/models/fever/FeverParts.h"
#include "content/scenes/RunnerScene.h"
#include "content/screens/Layout.h"
#include "content/templates/Road.h"
#include "content/templates/fever/Elements.h"
#include "content/templates/fever/Rockets.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/fever/FeverModeProjectile.h"
#include "game/runner/player/Player.h"

using namespace engine;
using namespace measures;
using models::FeverPink, models::FuelColors;

namespace scenes {
namespace {

// Tuning values from the fever table, which Fields both names and checks. AddFever copies the two
// blast values into each of the three rockets.
struct FeverTable {
    float speed = 0;
    List<int> seconds;
    float wholeBlastAhead = 0, nearestBlastScale = 1;

    void Fields(Archive& archive) {
        archive("speed", speed).Require(speed > 0, "speed", "must be above 0");
        archive("seconds", seconds)
            .Require(seconds.Count() == 3, "seconds", "must have one entry for each of three gates");
        archive("wholeBlastAhead", wholeBlastAhead)
            .Require(wholeBlastAhead >= 0, "wholeBlastAhead", "must be 0 or more");
        archive("nearestBlastScale", nearestBlastScale)
            .Require(nearestBlastScale > 0 && nearestBlastScale <= 1, "nearestBlastScale",
                     "must be above 0 and at most 1");
    }
};

/// Streaks that race past the camera.
ParticleSystem& AddWind(SceneObject& row) {
    ParticleSystem& wind =
        kit::Sparks(row, {.position = {0, 1.5f, 15}, .color = palette::White.WithAlpha(0.8f), .rate = 110});
    wind.Object().SetName("Wind");
    ParticleSettings& settings = wind.settings;
    settings.shape = EmitterShape::Box;
    settings.boxSize = {11, 7, 6};
    settings.direction = axis::Back;
    // With no gravity or drag, a streak covers 16.5 to 23.1 metres in its 0.55 seconds, enough to
    // carry it from the emitter's centre, 15 ahead of the row, to behind the row.
    settings.speed = {30, 42};
    settings.lifetime = 0.55f;
    settings.size = {0.03f, 0.06f};
    settings.sizeOverLife = {0, 1, 1, 1};
    settings.stretch = 0.07f;
    settings.gravity = settings.drag = 0;
    // Streaks move along with the row, so the row's own speed does not change how fast they pass.
    settings.worldSpace = false;
    wind.Object().SetActive(false);
    return wind;
}

/// Lower and wider than the run's own view, and trembling. The finish's view outranks it.
void AddRushView(SceneObject& rush, SceneObject& row) {
    VirtualCamera& view = rush.AddChild("Fever View").SetLocalAngles({RunViewPitch - 1, 0, 0}).Add<VirtualCamera>();
    view.priority = 15;
    view.blendSeconds = 0.45f;
    view.follow = row;
    view.followOffset = RunViewOffset + Vec3(0, -1, 1.5f);
    // The view takes up 35% of the row's sideways movement, none of its height and all of its
    // travel along the road.
    view.followAxes = {0.35f, 0, 1};
    view.damping = {0.35f, 0, 0};
    view.lens.fieldOfView = RunFieldOfView + 15;
    view.shakeAmplitude = 0.12f;
}

/// What comes and goes with the wind, about the row itself.
void AddRush(ParticleSystem& wind, Player& row, bool withView) {
    // The negated position cancels the wind's own offset, so the places below are measured from
    // the row: the ring at z 1 stands 1 ahead of it, not 16.
    SceneObject& rush = wind.Object().AddChild("Rush", -wind.Object().LocalPosition());
    for (int i = 0; i < int(FuelColors.size()); ++i)
        kit::Trail(
            rush,
            {.position = {0.42f * float(i - 1), -0.4f, 0.4f}, .color = FuelColors[i], .width = 0.5f, .seconds = 0.6f});
    kit::Ring(rush, {.position = {0, 0, 1}, .color = FeverPink, .scale = 3.5f}).settings.worldSpace = false;
    kit::Stars(rush, {.position = {0, 0, 1.5f}, .count = 12, .scale = 1.5f}).settings.worldSpace = false;
    if (withView) AddRushView(rush, row.Object());
}

SceneObject& AddElementTrail(SceneObject& row, int element) {
    SceneObject& trail = row.AddChild("Element Trail").SetActive(false);
    for (const float x : {-0.85f, 0.85f}) {
        const Vec3 position{x, -0.35f, 1.2f};
        kit::Trail(trail,
                   {.position = position, .color = templates::ElementColor(element), .width = 0.5f, .seconds = 0.6f});
        templates::AddElementParticles(trail, element, {.position = position, .rate = 26});
    }
    return trail;
}

/// A glow creeps in from each side of the screen.
void AddGlow(SceneObject& parent) {
    // The sixth power keeps the middle clear: alpha is 1 at either side, about 0.016 a quarter of
    // the way in and 0 at the centre.
    const auto fade = [](Vec2 uv) { return palette::White.WithAlpha(std::pow(std::abs(2 * uv.x - 1), 6.0f)); };
    // Static, so the texture is painted once and shared. One row of pixels is enough because the
    // fade ignores height.
    static const Sprite sides{Texture::Paint({128, 1}, fade)};
    // The glow is stretched over the whole screen, so it must let touches through to what lies
    // beneath.
    kit::Stretched(parent, "Glow", kit::Inset(), sides, FeverPink.WithAlpha(0.6f)).blocksPointer = false;
}

void AddTimerBar(FeverModeManager& fever, SceneObject& screen) {
    SceneObject& group = kit::Group(screen, "Fever").SetActive(false);
    // First among its siblings, so that the rest of the screen is drawn over the glow.
    group.SetSiblingIndex(0);
    AddGlow(group);
    constexpr float BarY = -screens::TopBarHeight - 152;
    const auto bar = kit::ProgressBar(group, "Time", {kit::Top, {0, BarY}, {280, 26}}, FeverPink);
    kit::Icon(bar.root, "🚀", {kit::Left, {-10, 2}, {52, 52}});
    Text& title = kit::Title(group, "FEVER!", {kit::Top, {0, BarY + 50}, {340, 84}}, 72);
    title.color = FuelColors[1].Lighter(0.4f);
    title.shade = FeverPink;
    AutoScaler& throb = title.Object().Add<AutoScaler>();
    throb._maxScale = 1.14f;
    throb._animationDuration = 0.2f;

    fever._feverTimeSliderObj = group;
    fever._feverTimeSlider = bar.slider;
}

}  // namespace

void AddFever(RunnerScene& s) {
    const auto table = LoadTable<FeverTable>("fever");
    FeverModeManager& fever = s.AddManager<FeverModeManager>("FeverModeManager");
    fever._feverMoveSpeed = table.speed;
    fever._feverTime = table.seconds;

    fever._fireProjectile = templates::FeverRocket(0);
    fever._frostProjectile = templates::FeverRocket(1);
    fever._lightningProjectile = templates::FeverRocket(2);
    for (const Ref<FeverModeProjectile>& rocket :
         {fever._fireProjectile, fever._frostProjectile, fever._lightningProjectile}) {
        rocket->_wholeBlastAhead = table.wholeBlastAhead;
        rocket->_nearestBlastScale = table.nearestBlastScale;
    }
    // Colours go in by element number, in the same order as the rockets and trails: 0 is fire, 1
    // frost and 2 lightning.
    for (int element = 0; element < templates::ElementCount; ++element)
        fever._rocketColors.push_back(templates::ElementColor(element));

    SceneObject& row = s.game.Player->Object();
    fever._firePlayerTrail = AddElementTrail(row, 0);
    fever._frostPlayerTrail = AddElementTrail(row, 1);
    fever._lightningPlayerTrail = AddElementTrail(row, 2);
    fever._windParticle = AddWind(row);
    // Has to come after AddWind, whose result it dereferences. Without a run there is no fever
    // view, and the timer bar gets a screen of its own.
    AddRush(*fever._windParticle, *s.game.Player, bool(s.run));
    AddTimerBar(fever, s.run ? s.run->Object() : kit::Screen(s.scene.Add("Fever Screen"), {.sortOrder = -1}));

    // As fast as the cubes that ride it.
    fever._bentMoveSpeed = -1.7f * RunSpeed / BeltArrowSpacing;
    for (const GameManager::RoadData& road : s.game.RoadList)
        fever._bentMaterials.push_back(templates::BeltOf(*road.Road));
}

}  // namespace scenes
