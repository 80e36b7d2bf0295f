#include "content/scenes/RunnerWorld.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/road/LevelTable.h"
#include "content/scenes/road/Themes.h"
#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "content/templates/fever/Fuel.h"
#include "content/templates/targets/Humans.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/storage/Stores.h"
#include "game/behaviours/Follower.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spawner.h"
#include "game/core/motion/InputManager.h"
#include "game/core/pooling/PoolHelper.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/player/Player.h"
#include "game/runner/targets/Human.h"
#include "game/voxel/cubrix/objects/DynamicVoxelObj.h"

using namespace engine;
using namespace measures;

namespace scenes {
namespace {

/// What keeps pace with the row along z, and along nothing else.
SceneObject& AddEscort(SceneObject& world, SceneObject& row) {
    SceneObject& escort = world.AddChild("Escort");
    Follower& follower = escort.Add<Follower>();
    follower.Target = row;
    follower.dontSetOffset = true;
    follower.FollowPositionX = follower.FollowPositionY = follower.FollowRotation = false;
    follower.InterpolatePosition = false;
    follower.UpdateMode = Follower::Modes::LateFrame;
    return escort;
}

struct Feed {
    const char* name;
    LevelManagerObjectType type;
    float firstZ, step, ahead;
};

Spawner& AddSpawner(SceneObject& escort, const Feed& feed) {
    SceneObject& object = escort.AddChild(feed.name, Vec3(0, RoadY, feed.firstZ));
    kit::Trigger(object, {.size = {1, 2, 1}, .layer = Layers::Spawner});
    Spawner& spawner = object.Add<Spawner>();
    spawner.Type = SpawnerType::Distance;
    spawner.UseLevelManager = true;
    spawner.ObjectType = feed.type;
    spawner.MinimumGap.z = spawner.MaximumGap.z = feed.step;
    spawner.SpawnCountAtStart = RoundToInt((feed.ahead - feed.firstZ) / feed.step);
    spawner.SetEnabled(false);
    return spawner;
}

void AddSweeper(SceneObject& escort) {
    constexpr float Behind = 10;  // Out of sight, even after the row has been thrown back.
    SceneObject& sweeper = escort.AddChild("Sweeper", Vec3(0, RoadY, -Behind));
    // It holds all that lies ahead. Were it a thin gate, a row that is thrown back would draw it off the piece of road
    // that it had just reached, and sweep that away from under the hands.
    constexpr float Length = 2 * RoadFeedAhead;
    kit::Trigger(sweeper, {.size = {30, 60, Length}, .center = {0, 0, Length / 2}, .layer = Layers::Sweeper});
    sweeper.Add<PoolableObjectDestroyer>();
}

struct Framing {
    const char* name;
    Vec3 offset;  ///< Its y is a height in the world: the camera does not fall with the row.
    float pitch;
    float sway;  ///< How much of the row's steering it follows.
};

VirtualCamera& AddView(SceneObject& world, SceneObject& row, const Framing& framing) {
    VirtualCamera& view = world.AddChild(framing.name).SetLocalAngles({framing.pitch, 0, 0}).Add<VirtualCamera>();
    view.follow = row;
    view.followOffset = framing.offset;
    view.followAxes = {framing.sway, 0, 1};
    view.damping = {0.35f, 0, 0};
    view.lens.fieldOfView = RunFieldOfView;
    return view;
}

/// Makes its view follow more of the steering as the row widens, so that the outer hand stays in the picture. It
/// starts from the sway that its view has on the first frame, which a scene's recipe may have set.
class WideRowSway : public Component {
    void OnFirstFrame() override { _swayOfOne = Get<VirtualCamera>()->followAxes.x; }

    void OnFrame() override {
        constexpr float SwayOfSix = 0.75f;
        const float width = InverseLerp(2, 6, float(GameManager::Instance().Player->WeaponCount()));
        Get<VirtualCamera>()->followAxes.x = Lerp(_swayOfOne, SwayOfSix, width);
    }

    float _swayOfOne = 0;
};

/// Where a boss stands behind the finish, lifts its view's eyes and widens its lens just enough to keep the whole of
/// the figure below the boss's title bar as the row comes down the tanks, while the bottom of the picture stays on the
/// hands. A boss that is clear already is left as large as it is. Without one there is only sky up there.
class BossAhead : public Component {
public:
    float pitch = 2, fieldOfView = 82;  ///< The least it looks up and widens.
    float topOfFigure = 0.56f;  ///< Where the figure may reach: up from the middle, as a share of the half height.

private:
    void OnCreate() override {
        _ownPitch = Object().LocalAngles().x;
        _ownFieldOfView = Get<VirtualCamera>()->lens.fieldOfView;
    }

    void OnEnable() override {
        Object().SetLocalAngles({_ownPitch, 0, 0});
        Get<VirtualCamera>()->lens.fieldOfView = _ownFieldOfView;
        OnFrame();
    }

    void OnFrame() override {
        if (!BossManager::instance || !BossManager::instance->CurrentBoss) return;
        const VoxelBoss& boss = *BossManager::instance->CurrentBoss;
        float top = -Infinity;
        for (const auto& part : boss.DynamicVoxelObjs()) {
            if (part && part->targetFilter && !boss.HasFallen(*part))
                top = std::max(top, part->targetFilter->WorldBounds().max.y);
        }
        const Vec3 eye = Object().Position(), face = boss.finalBossCamLookAtPoint->Position();
        const float rise = Degrees(std::atan2(top - eye.y, face.z - eye.z));

        // The bottom edge stays where the least lift leaves it; the lens opens until the top is clear.
        const float bottom = -pitch - fieldOfView / 2;
        float lens = fieldOfView;
        constexpr float Widest = 100, Step = 0.5f;  // As wide as the boss views open, past which the hands splay.
        const auto clear = [&](float view) {
            const float above = Degrees(std::atan(topOfFigure * std::tan(Radians(view / 2))));
            return bottom + view / 2 + above >= rise;
        };
        while (lens < Widest && !clear(lens)) lens += Step;
        Object().SetLocalAngles({-(bottom + lens / 2), 0, 0});
        Get<VirtualCamera>()->lens.fieldOfView = lens;
    }

    float _ownPitch = 0, _ownFieldOfView = 0;
};

void AddViews(RunnerScene& s, SceneObject& world, SceneObject& row) {
    AddView(world, row, {"Run View", RunViewOffset, RunViewPitch, 0.35f}).Object().Add<WideRowSway>();

    // It looks up from the road, to take in the tanks and the prize, or the boss behind them.
    VirtualCamera& finish = AddView(world, row, {"Finish View", {0, 6.5f, -7.4f}, 9, 0.35f});
    finish.lens.fieldOfView = 74;  // Wider than the run's, for what stands at the end is tall.
    finish.priority = 20;
    finish.blendSeconds = 1.2f;
    finish.damping.z = 0.3f;
    finish.Object().SetActive(false).Add<WideRowSway>();
    finish.Object().Add<BossAhead>();
    s.cameras._finishCam = finish;
}

/// How much a level copies while it is built.
struct PoolTable {
    float crowdReach = 0;
    float crowdMemberSpare = 0;
    int coinBursts = 0;
    int cutHalves = 0;
    int joinedHalves = 0;
    int feverRockets = 0;
    int feverBlasts = 0;
    PoolHelper::HeroShare perHero;

    void Fields(Archive& archive) {
        archive("crowdReach", crowdReach).Require(crowdReach > 0, "crowdReach", "must be above 0");
        archive("crowdMemberSpare", crowdMemberSpare)
            .Require(crowdMemberSpare >= 1, "crowdMemberSpare", "must be at least 1");
        archive("coinBursts", coinBursts).Require(coinBursts >= 0, "coinBursts", "must be 0 or more");
        archive("cutHalves", cutHalves).Require(cutHalves >= 0, "cutHalves", "must be 0 or more");
        archive("joinedHalves", joinedHalves)
            .Require(joinedHalves >= 0 && joinedHalves <= cutHalves, "joinedHalves", "must be 0 to cutHalves");
        archive("feverRockets", feverRockets).Require(feverRockets >= 0, "feverRockets", "must be 0 or more");
        archive("feverBlasts", feverBlasts).Require(feverBlasts >= 0, "feverBlasts", "must be 0 or more");
        archive("hands", perHero.hands).Require(perHero.hands >= 0, "hands", "must be 0 or more");
        archive("bullets", perHero.bullets).Require(perHero.bullets >= 0, "bullets", "must be 0 or more");
        archive("hitEffects", perHero.hitEffects).Require(perHero.hitEffects >= 0, "hitEffects", "must be 0 or more");
    }
};

/// Enough of what every level starts with that the first seconds of a run copy nothing; the rest comes with the level.
void AddPoolHelper(RunnerScene& s, const LevelManager& levels) {
    PoolHelper& helper = s.AddManager<PoolHelper>("PoolHelper");
    s.pools = helper;
    const auto table = LoadTable<PoolTable>("pools");
    helper.CrowdReach = table.crowdReach;
    helper.CrowdMemberSpare = table.crowdMemberSpare;
    helper.CoinBursts = table.coinBursts;
    helper.CutHalves = table.cutHalves;
    helper.JoinedHalves = table.joinedHalves;
    helper.FeverRockets = table.feverRockets;
    helper.FeverBlasts = table.feverBlasts;
    helper.PerHero = table.perHero;
    helper.StartingObjects.push_back(
        {.InitialCount = 8, .PoolableObjects = levels.Obstacles.front().LevelItem->prefabs});
    for (const Ref<Human>& member : templates::CrowdMembers())
        helper.StartingObjects.push_back({.InitialCount = 40, .PoolableObjects = {member->Object()}});
    helper.StartingObjects.push_back({.InitialCount = 1, .PoolableObjects = {levels.DefaultFinishLine}});
    if (!levels.Teseract.LevelItem || !levels.FeverGate.LevelItem) return;
    helper.StartingObjects.push_back({.InitialCount = 3, .PoolableObjects = levels.Teseract.LevelItem->prefabs});
    helper.StartingObjects.push_back({.InitialCount = 1, .PoolableObjects = levels.FeverGate.LevelItem->prefabs});
    helper.StartingObjects.push_back({.InitialCount = 500, .PoolableObjects = {templates::LooseCube()}});
}

}  // namespace

void AddRunnerWorld(RunnerScene& s) {
    SceneObject& row = s.game.Player->Object();
    SceneObject& world = s.scene.Add("Runner World");
    SceneObject& escort = AddEscort(world, row);
    // The city switches this off, but its battles still need the spawners, the light and the themes.
    s.game.RunnerRoad = world.AddChild("Runner Road");
    s.game.RoadList = templates::RoadLooks();
    s.game.RoadSpawner =
        AddSpawner(escort, {"Road Spawner", LevelManagerObjectType::Roads, 65, PieceLength, RoadFeedAhead});
    s.game.ObstacleSpawner =
        AddSpawner(escort, {"Obstacle Spawner", LevelManagerObjectType::Obstacles, FirstItemZ, 8, ItemFeedAhead});
    AddSweeper(
        AddEscort(*s.game.RunnerRoad, row));  // In the city an escort flies ahead, and would sweep up the battle.
    AddViews(s, *s.game.RunnerRoad, row);

    for (const Theme& theme : LoadThemes()) s.game.ThemeDataList.push_back(AddTheme(world, theme, escort));
    if (s.loadout) {
        // Each theme brings a sun of its own; this one shines where there is no theme.
        s.loadout->_gameLight = world.AddChild("Game Light").SetLocalAngles({55, 30, 0}).SetActive(false);
        s.loadout->_gameLight->Add<Light>();
    }

    LevelManager& levels = s.AddManager<LevelManager>("LevelManager");
    s.levels = levels;
    LoadLevelTable(levels);
    levels.Tracks = {{{.prefab = std::make_shared<LevelItem>(LevelItem{{s.game.RoadList.front().Road}})}}};
    // A city battle has no road of items: its enemies come in waves.
    levels.IdleLevels = {std::make_shared<LevelData>()};
    AddPoolHelper(s, levels);
}

void AddSounds(RunnerScene& s) {
    // The sources come first: the manager starts the music in its enable step.
    SceneObject& object = s.scene.Add("SoundManager");
    AudioSource& music = object.Add<AudioSource>();
    AudioSource& effects = object.Add<AudioSource>();
    SoundManager& manager = object.Add<SoundManager>();
    s.sounds = manager;
    manager.BgmSource = music;
    manager.SfxSource = effects;
    manager.Background.Clip = sounds::Music();
    manager.HapticFeedbacks = {HapticPattern::None, HapticPattern::Light, HapticPattern::Medium, HapticPattern::Heavy};
    for (const sounds::Effect& effect : sounds::Effects())
        manager.*effect.field = {
            .hapticState = effect.haptic, .audioClips = effect.variants, .inOrderSoundPlay = effect.inTurn};

    sounds::SoundEveryButton(effects);
}

void AddTouchInput(RunnerScene& s) {
    // First in the scene, so that the row steers by this frame's drag and not the last one's.
    SceneObject& input = s.scene.Add("InputManager");
    input.SetSiblingIndex(0);
    input.Add<DragScale>().FullSpeed = SteerSpeed / SteerPerScreenWidth;
    // A tap of an arrow steps a lane aside, and a held one crosses the road in about a second.
    InputManager& manager = input.Add<InputManager>();
    manager.NudgeSeconds = LaneX / SteerSpeed;
    manager.HeldSteering = 2 * RowSteerX / SteerSpeed;
}

}  // namespace scenes
