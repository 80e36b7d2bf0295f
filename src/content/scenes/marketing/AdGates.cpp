#include "content/scenes/marketing/AdGates.h"

#include "content/Measures.h"
#include "content/kit/Interface.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/marketing/AdGatesPieces.h"
#include "content/scenes/marketing/Footage.h"
#include "content/templates/targets/Humans.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/behaviours/AutoScaler.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/interface/ProgressBar.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CpiFeverModeManager.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/GateValeuOverrider.h"
#include "game/marketing/Projectile.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/HumanGroup.h"

using namespace engine;

namespace scenes {
namespace adgates {

/// The fever's banner, as an ordinary run shows it: "FEVER!" throbbing under the level bar while the hands lob their
/// shots, and gone with the fever.
class FeverBanner : public Component {
public:
    Ref<SceneObject> banner;

private:
    void OnFrame() override {
        const CpiFeverModeManager& fever = CpiFeverModeManager::Instance();
        const bool on = fever.IsInFeverMode() && !fever.GameEnded;
        if (on == banner->IsActiveSelf()) return;
        banner->SetActive(on);
        if (on) tween::PunchScale(*banner, Vec3(0.35f), 0.45f);
    }
};

void AddFeverBanner(RunnerScene& s) {
    SceneObject& banner = kit::Group(s.run->Object(), "Fever Banner", {kit::Top, {0, -170}, {360, 90}});
    Text& title = kit::Title(banner, "FEVER!", kit::Inset(), 72);
    title.color = palette::Gem.Lighter(0.45f);
    title.shade = palette::Gem.Darker(0.2f);
    AutoScaler& throb = title.Object().Add<AutoScaler>();
    throb._maxScale = 1.12f;
    throb._animationDuration = 0.2f;
    banner.SetActive(false);
    s.scene.Add("Fever Banner").Add<FeverBanner>().banner = banner;
}

/// Past the menu's tutorials; the first pet flies beside the row.
constexpr int AdLevel = 21;
constexpr int GateRoadPieces = 12;
constexpr float MarkerSpacing = 20;
/// Slower than a run, so that each gate is in range long enough to be shot open.
constexpr float AdRunSpeed = 5;
constexpr float MainLane = 1.08f;   ///< The right lane, where the upgrades come.
constexpr float CrowdLane = -0.7f;  ///< Where the second hand's shots go.
constexpr float CrowdAhead = HumanGroup::StepBack + 1.5f;
/// Between the brutes of the last rank, which is close enough that the row cannot slip between two of them.
constexpr float BruteSpacing = 1.3f;
/// How far the row has come when the first brute knocks it back: the level bar is nearly full there.
constexpr float EndOfRun = 96;

enum class Kind { Crowd, Counting, Upgrade, Brute };

/// One thing on the road. `value` is a crowd's power, a counting gate's count or an upgrade gate's hits.
struct Item {
    Kind kind;
    float x, z;
    int value = 0;
    int level = 0;  ///< Of an upgrade gate.
};

/// Each gate meets the row well over a second after the one before, which is the row's gate lock. Past the fever the
/// crowds grow one after another for its shots to blast, and a rank of brutes across the whole road comes last, so
/// that whichever lane the row keeps, one of them meets it and the others stop level with it.
// clang-format off
constexpr Item Road[] = {
    {Kind::Crowd,    0.9f,      22, 4},     // for the single hand to open on
    {Kind::Counting, -MainLane, 32, -1},    // each shows what it gives: -1 keeps the one hand, and a shot flips it to +1
    {Kind::Counting, MainLane,  32, -1},
    {Kind::Upgrade,  MainLane,  44, 4, 1},
    {Kind::Crowd,    CrowdLane, 50, 6},     // in the second hand's line of fire
    {Kind::Upgrade,  MainLane,  56, 4, 2},
    {Kind::Crowd,    CrowdLane, 62, 8},
    {Kind::Upgrade,  MainLane,  68, 3, 3},
    {Kind::Upgrade,  MainLane,  80, 3, 4},  // the fever, in both lanes: a row steered about opens one of them
    {Kind::Upgrade,  -MainLane, 80, 3, 4},
    {Kind::Crowd,    0.9f,      90, 12},    // for the fever to blast, each bigger than the last
    {Kind::Crowd,    -0.7f,     96, 16},
    {Kind::Crowd,    0.2f,      102, 20},
    {Kind::Crowd,    0.9f,      108, 26},
    {Kind::Crowd,    -0.5f,     114, 32},
    {Kind::Brute,    -BruteSpacing, 124},
    {Kind::Brute,    0,             124},
    {Kind::Brute,    BruteSpacing,  124},
};
// clang-format on

void SetSwitches(CpiManager& cpi) {
    cpi.CpiModeActive = true;
    cpi.MoveHumanGroupBack = false;
    cpi.RoadSkin = CpiManager::RoadTheme::Dark;
    cpi.BulletsMoveX = false;
    cpi.BackgroundSkin = CpiManager::BackgroundTheme::Sea;
    cpi.SpiderWebColor = Color::Hex(0xFFB8F0);
    cpi.Damage = 8;  // Two of a crowd for each shot.
    cpi.Range = 42;  // The longest that the row reaches.
}

void LayRoad(RunnerScene& s, GateValeuOverrider& overrider) {
    for (const Item& item : Road) {
        const Vec3 at{item.x, measures::RoadY, item.z};
        switch (item.kind) {
            case Kind::Crowd:
                // A crowd gathers ahead of its origin by the step back that crowds of this scene never take.
                templates::RoadCrowd().Copy(at - Vec3(0, 0, CrowdAhead), {}, s.scene.Add("Crowd"));
                overrider.humanGroupPowers.push_back(item.value);
                break;
            case Kind::Counting:
                CountingGate(item.value).Copy(at, {}, s.scene.Add("Counting Gate"));
                overrider.initialValues.push_back(item.value);
                break;
            case Kind::Upgrade:
                UpgradeGate(item.value, item.level).Copy(at, {}, s.scene.Add("Upgrade Gate"));
                overrider.initialValuesHand.push_back(item.value);
                overrider.initialValuesHandModel.push_back(item.level);
                break;
            case Kind::Brute: Brute().Copy(at, {}, s.scene.Add("Brute")); break;
        }
    }
}

}  // namespace adgates

void BuildAdGates(Scene& scene) {
    using namespace adgates;
    BuildRunnerScene(scene, [](RunnerScene& s) {
        SetSwitches(*s.marketing);
        s.data.Level = AdLevel;

        const GameManager::RoadData road = DarkRoad();
        s.game.RoadList = {road};
        s.levels->Tracks = {{{.prefab = std::make_shared<LevelItem>(LevelItem{{road.Road}})}}};
        const auto level =
            std::make_shared<LevelData>(LevelData{.Level = AdLevel, .FinishLine = s.levels->DefaultFinishLine});
        level->Roads.resize(GateRoadPieces);
        // The feed lays the rest of the road at once when a level has no items left, so the course is marked out.
        const auto marker = std::make_shared<LevelItem>(LevelItem{{CourseMarker()}});
        level->Obstacles.resize(
            GateRoadPieces,
            {.LevelItem = marker, .ObstaclePlacement = ObstaclePlacement::Center, .zSpace = MarkerSpacing});
        s.levels->Levels = {level};

        s.roster->_weapons[0].Weapon = UpgradingHand();
        s.game.Player->_characterController->ForwardSpeed = AdRunSpeed;
        s.marketingFever->_projectile = FeverShot();
        ClearForFootage(s);
        AddFeverBanner(s);
        s.run->_progressBar->finishDistance = EndOfRun;

        GateValeuOverrider& overrider = s.AddManager<GateValeuOverrider>("GateValeuOverrider");
        LayRoad(s, overrider);
    });
}

}  // namespace scenes
