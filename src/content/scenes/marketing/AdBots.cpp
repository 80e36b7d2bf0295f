#include "content/scenes/marketing/AdBots.h"

#include <algorithm>
#include <map>
#include <string>
#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "content/kit/Effects.h"
#include "content/kit/Interface.h"
#include "content/kit/Model.h"
#include "content/models/targets/GateParts.h"
#include "content/scenes/RunnerScene.h"
#include "content/scenes/marketing/Footage.h"
#include "content/templates/Heroes.h"
#include "content/templates/targets/Gates.h"

#include "engine/Physics.h"
#include "engine/Ui.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/CameraManager.h"
#include "game/core/flow/GameInProgressState.h"
#include "game/core/flow/GameOverState.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CheatMenu.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/SpiderBot.h"
#include "game/marketing/SpiderBotArmy.h"
#include "game/marketing/SpiderBotInputController.h"
#include "game/marketing/SpiderBotRow.h"
#include "game/runner/Layers.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/MoneyTank.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace scenes {
namespace {

constexpr int Rows = 13, BotsPerRow = 7;
/// A hero's hand weighs a few bots in triangles, so the heroes' rows at the head are narrower than the bots' behind.
constexpr int HandsPerRow = 3;
constexpr int StoryGates = 11;
/// A level past the menus' first-time tutorials.
constexpr int BotLevel = 4;
constexpr float GateSpacing =
    17;  ///< Units of road, two seconds and a half at the run's pace, so that each gate reads apart from the next.
constexpr int BotRoadPieces = 7;
constexpr float BotScale = 1.1f;
constexpr float HeroHandScale = 0.8f;  ///< Of a hero's hand in a row: seven of them stand side by side within the road.
constexpr float BotHover = -0.35f;     ///< Below the row's own height, so that the rows behind show over the first.
constexpr float SteerLimit = 0.8f;  ///< Far enough to dodge a gate on one side, near enough to keep a row on the road.
constexpr Vec3 BotsAhead{0, 0, 2.5f};  ///< Where the army leads from, before the runner whom the camera follows.
/// Off the middle by so much that a row going straight runs into a gate, and one steered away does not.
constexpr float GateX = 0.8f;
/// Of the mixed army, the rows that move the camera: the heroes' and the bots' behind them.
constexpr int MixedCameraRows = 12;
constexpr float MixedBackspacing = 7;
constexpr Vec3 MixedAhead{0, 0, 3.5f};
/// After the prize's countdown of five seconds, long enough to see the last volley land, the run is won.
constexpr float PrizeCheerDelay = 6;

/// Takes the money tanks off the prize road once it is laid: the bots do not shoot on the way, and would only walk
/// through them.
class ClearPrizeRoad : public Component {
    void OnFrame() override {
        const Ref<FinishRoad> finish = FinishRoad::instance;
        if (!finish || !finish->Object().IsActive() || finish == _cleared) return;
        for (const Ref<MoneyTank>& tank : finish->_moneyTanks) SetActive(tank, false);
        _cleared = finish;
    }

    Ref<FinishRoad> _cleared;
};

/// Wins the run once the army has fired at the prize through its countdown, which itself only stops the firing: the
/// footage ends on the game's own win rather than on a frozen "0s".
class WinAfterPrize : public Component {
    void OnFrame() override {
        const GameManager& game = GameManager::Instance();
        if (!game.IsGameInProgress() || !game.Player->reachedBoss) return;
        _waited += Time::Delta();
        if (_waited < PrizeCheerDelay) return;
        SetActive(game.Player->Timer, false);
        if (CpiSettings::instance) SetActive(CpiSettings::instance->taptoShootObj, false);
        GameManager::Instance().SwitchState(GameStateName::Win);
        SoundManager::Play(&SoundManager::WinState);
    }

    float _waited = 0;
};

/// How many the army counts, large under the level bar, so that a gate's plus or minus can be checked by eye. It
/// throbs at every change, and gives way to the prize's countdown in the same place.
class ArmyCount : public Component {
public:
    Ref<SceneObject> army, titles;
    Ref<Text> label;
    bool ledByHeroes = false;  ///< Its front rows are heroes, so it counts as an army, not as bots.

private:
    void OnFrame() override {
        const Ref<Player> runner = GameManager::Instance().Player;
        const bool atPrize = runner && runner->reachedBoss;
        // It waits for the scene's title to shrink away from the same part of the screen.
        const bool titled = titles && std::ranges::any_of(titles->Children(), [](const Ref<SceneObject>& title) {
                                return title->IsActiveSelf() && title->LocalScale().x > 0.05f;
                            });
        label->Object().SetActive(!atPrize && !titled);
        if (atPrize || titled) return;
        const int count = int(army->GetAllInChildren<SpiderBot>().Count());
        if (count == _shown) return;
        label->text = fmt::format("{} {}", count, ledByHeroes ? "STRONG" : count == 1 ? "BOT" : "BOTS");
        if (_shown >= 0) {
            label->color = count > _shown ? palette::Good.Lighter(0.3f) : palette::Bad.Lighter(0.3f);
            tween::Kill(label->Object());
            tween::Kill(*label);
            label->Object().SetLocalScale(1);
            tween::PunchScale(label->Object(), Vec3(0.3f), 0.4f);
            tween::Tint(*label, palette::White, 0.5f).Delayed(0.3f);
        }
        _shown = count;
    }

    int _shown = -1;
};

/// What one gate of the story says it does.
struct StoryGate {
    const char* value;
    bool good;
};

// What each gate of the story says is what it does to the count of the army, as `SpiderBotArmy` tells it.
constexpr StoryGate SpiderStory[StoryGates] = {
    {"+35", true}, {"+26", true}, {"-47", false}, {"-6", false}, {"+6", true},  {"+10", true},
    {"+15", true}, {"+30", true}, {"-63", false}, {"-4", false}, {"-3", false},
};
constexpr StoryGate MixedStory[StoryGates] = {
    {"+5", true}, {"+3", true},  {"+3", true},   {"+3", true},   {"+10", true},  {"+10", true},
    {"+8", true}, {"+28", true}, {"-28", false}, {"-14", false}, {"-29", false},
};
/// The heroes who lead the mixed army, a row each.
constexpr SuperHeroType LeadingHeroes[] = {SuperHeroType::Gauntor, SuperHeroType::Ferrox, SuperHeroType::Rakken,
                                           SuperHeroType::Tidor, SuperHeroType::Mystaro};

/// A gate of the story, on one side of the road: a straight run meets every one, and a steered one picks. Its trigger
/// is on a child of its own, which the army takes away as it passes, and leaves the glass standing behind.
SceneObject& BotGate(const StoryGate& story, int index) {
    return Template(fmt::format("Army Gate {}", index + 1), [&](SceneObject& root) {
        static const MeshPtr frame = kit::Bake(models::GateFrame()), pane = kit::Bake(models::GatePane());
        const Color color = story.good ? palette::Good : palette::Bad;
        root.Add<PoolableObject>();
        constexpr float stretch = 1;
        SceneObject& glass = root.AddChild("Glass").SetLocalScale({stretch, 1, 1});
        kit::Mesh(glass, frame, {.name = "Frame", .material = templates::GateFrameMaterial(color)});
        kit::Mesh(glass, pane,
                  {.name = "Pane", .position = {0, 0, 0.03f}, .material = templates::GatePaneMaterial(color)});
        const float width = models::GatePaneWidth * stretch;
        kit::WorldLabel(root, "BOTS",
                        {.position = {0, models::GatePaneHeight + models::GateHeaderHeight / 2, -0.13f},
                         .size = 0.38f,
                         .box = {width, models::GateHeaderHeight}});
        kit::WorldLabel(root, story.value, {.position = {0, 1.0f, -0.06f}, .size = 1.15f, .box = {width, 1.6f}});

        SceneObject& trigger = root.AddChild("Trigger");
        kit::Trigger(trigger, {.size = {width, measures::GateHeight, 0.2f},
                               .center = {0, measures::GateHeight / 2, 0},
                               .layer = Layers::Gate});
        trigger.Add<ArmyStep>().value = std::stoi(story.value);
    });
}

void LayOutRoad(RunnerScene& s, const StoryGate (&story)[StoryGates]) {
    const auto level =
        std::make_shared<LevelData>(LevelData{.Level = BotLevel, .FinishLine = s.levels->DefaultFinishLine});
    s.data.Level = BotLevel;
    level->Roads.resize(BotRoadPieces);
    for (int i = 0; i < StoryGates; ++i) {
        Obstacle gate;
        gate.LevelItem = std::make_shared<LevelItem>(LevelItem{{BotGate(story[i], i)}});
        // From side to side, so that a red gate is dodged by steering the other way; the last would end the run.
        gate.ObstaclePlacement = i % 2 == 0 ? ObstaclePlacement::Right : ObstaclePlacement::Left;
        gate.xSpace = GateX;
        gate.zSpace = GateSpacing;
        level->Obstacles.push_back(gate);
    }
    s.levels->Levels = {level};
}

/// A small walking bot in a hero's colours: a round shell with a glowing eye and six bent legs, about 0.45 wide.
/// Seventy of them stay well within the triangles that one busy frame may draw.
kit::Shape BotShell(Color color) {
    const kit::Shape shell = kit::Dome(0.2f, 10).Scale(1, 0.75f, 1.15f).Paint(color);
    const kit::Shape belly =
        kit::Cylinder(0.19f, 0.06f, 0.02f, 10).Move(0, -0.03f, 0).Paint(palette::Ink.Lighter(0.2f));
    const kit::Shape eye = kit::Box({0.2f, 0.06f, 0.05f}, 0.025f).Move(0, 0.08f, 0.2f).Paint(palette::White).Glowing();
    const kit::Shape stripe = kit::Box({0.05f, 0.04f, 0.34f}, 0.02f).Move(0, 0.15f, -0.02f).Paint(color.Lighter(0.5f));
    kit::Shape legs;
    for (const float z : {-0.12f, 0.0f, 0.12f}) {
        const Vec3 hip{0.15f, 0, z}, knee{0.27f, 0.07f, z * 1.3f}, foot{0.32f, -0.12f, z * 1.6f};
        legs += kit::Limb(hip, knee, 0.03f, 0.025f, 5) + kit::Limb(knee, foot, 0.025f, 0.015f, 5);
    }
    return {shell, belly, eye, stripe, legs.Paint(palette::Ink.Lighter(0.1f)).Pair()};
}

/// What a bot leaves as it is cut from the army: a puff in its colour.
SceneObject& BotPuff(Color color) {
    return Template("Bot Puff", [color](SceneObject& root) {
        kit::Puff(root, {.color = color.Lighter(0.3f), .count = 4, .scale = 0.45f});
        kit::Sparks(root, {.color = color, .count = 5, .scale = 0.4f});
    });
}

/// How a row of the army looks: bots, or the hands of the heroes who lead it.
enum class Look { Bot, Hand };

/// One of the army: the hand of its hero, which fires that hero's shots, as the hand itself or wearing a bot's shell in
/// place of the hand's own look.
SceneObject& AddBot(SceneObject& row, SpiderBotRow& line, SuperHeroType hero, Look look, int place, SceneObject& puff) {
    SceneObject& bot = templates::HeroHand(hero).Object().Copy(row);
    bot.SetName(fmt::format("{} {}", look == Look::Bot ? "Bot" : "Hand", place));
    bot.SetLocalPosition({}).SetLocalRotation({});
    // The rows lie close enough that a shadow would only darken the next one.
    for (const Ref<Renderer>& own : bot.GetAllInChildren<Renderer>(Inactive::Include)) {
        own->castShadows = false;
        if (look == Look::Bot) own->SetEnabled(false);
    }
    if (look == Look::Bot) {
        static std::map<SuperHeroType, MeshPtr> shells;
        MeshPtr& shell = shells[hero];
        if (!shell) shell = kit::Bake(BotShell(templates::HeroColor(hero)));
        kit::Mesh(bot, shell, {.name = "Shell", .castShadows = false});
    }
    const float scale = look == Look::Bot ? BotScale : HeroHandScale;
    SpiderBot& spider = bot.Add<SpiderBot>();
    spider.parentObj = line;
    spider._startScale = scale * 0.25f;
    spider._endScale = scale;
    spider._destroyParticle = puff;
    return bot;
}

SceneObject& AddRow(SceneObject& army, std::string name, int index, SuperHeroType hero, Look look, SceneObject& puff) {
    SceneObject& row = army.AddChild(std::move(name), Vec3(0, look == Look::Bot ? BotHover : 0, -float(index)));
    SpiderBotRow& line = row.Add<SpiderBotRow>();
    for (int place = 0; place < (look == Look::Bot ? BotsPerRow : HandsPerRow); ++place)
        AddBot(row, line, hero, look, place, puff).SetActive(index == 0 && place == 0);
    return row.SetActive(index == 0);
}

/// Shrinks its object away once the runner comes within `distance` of it, before it would sweep down across the
/// frame and over the army.
class ShrinksBeforeTheRow : public Component {
public:
    float distance = 7;

private:
    void OnFrame() override {
        const Ref<Player> runner = GameManager::Instance().Player;
        if (_gone || !runner || Position().z - runner->Position().z > distance) return;
        _gone = true;
        tween::Scale(Object(), 0, 0.35f).Eased(Ease::InBack);
    }

    bool _gone = false;
};

/// Words high over the start of the road, which tell the two presets apart. They stand before the first gate, under
/// the level bar, and shrink away as the row comes near them.
SceneObject& AddTitle(SceneObject& parent, std::string text, Color color) {
    SceneObject& title = parent.AddChild(text + " Title", Vec3(0, 6.4f, 16));
    kit::WorldLabel(title, std::move(text), {.size = 1, .color = color, .box = {6.2f, 1.7f}});
    title.Add<ShrinksBeforeTheRow>();
    return title;
}

SpiderBotArmy& AddArmy(RunnerScene& s, bool onlySpiders) {
    Player& runner = *s.game.Player;
    // The runner is only the camera's anchor here: its own row stays out of sight and its collider off, so that the
    // gates and the finish meet the army alone.
    runner._handContainer->SetLocalPosition({0, -40, 0});
    runner.Get<BoxCollider>()->SetEnabled(false);
    runner.CharacterController()->LeftRightSpeed = 0;

    SceneObject& army = runner.Object().AddChild("Bot Army");
    SceneObject& leader = army.AddChild("Bot Leader");
    kit::Trigger(leader, {.size = {measures::RowColliderWidth, 0.9f, 0.6f}, .layer = Layers::Player});
    kit::Body(leader, {.kinematic = true});
    SpiderBotArmy& bots = leader.Add<SpiderBotArmy>();
    bots.onlySpiderHands = onlySpiders;
    bots.moveForwardSpeed = 0;  // The runner carries it.
    bots.sideSpace = 0.5f;
    // The mixed army is the longer, heroes and bots, so its rows close up and it leads from farther ahead, for the
    // camera to take in all of it.
    bots.backspacing = onlySpiders ? 10 : MixedBackspacing;
    bots.playerRoot = army;
    bots.playerOffset = onlySpiders ? BotsAhead : MixedAhead;
    bots.vCam = s.game.RunnerRoad->FindChild("Run View")->Get<VirtualCamera>();
    // The mixed army grows behind its five rows of heroes, so the camera backs away for its bots' rows as well.
    bots.vCamYMuliplier = onlySpiders ? 0.3f : 0.2f;
    bots.vCamZMuliplier = onlySpiders ? 0.6f : 0.45f;
    bots.cameraRows = onlySpiders ? 4 : MixedCameraRows;
    SceneObject& spiderPuff = BotPuff(templates::HeroColor(SuperHeroType::Weblin));
    for (int i = 0; i < Rows; ++i)
        bots.stackList.push_back(
            AddRow(army, fmt::format("Spider Row {}", i), i, SuperHeroType::Weblin, Look::Bot, spiderPuff));
    for (int i = 0; i < std::ssize(LeadingHeroes); ++i) {
        SceneObject& puff = BotPuff(templates::HeroColor(LeadingHeroes[i]));
        bots.mixedHeroes.push_back(AddRow(army, fmt::format("Hero Row {}", i), i, LeadingHeroes[i], Look::Hand, puff));
    }
    // Of the rows at the head, those of the other preset stay hidden.
    for (int i = 0; i < std::ssize(LeadingHeroes); ++i)
        (onlySpiders ? bots.mixedHeroes : bots.stackList)[i]->SetActive(false);

    army.Add<ClearPrizeRoad>();
    army.Add<WinAfterPrize>();
    SceneObject& signs = s.scene.Add("Bot Army Titles");
    bots.spideronlyGates.push_back(AddTitle(signs, "SPIDER SWARM", palette::Gold));
    bots.mixedGates.push_back(AddTitle(signs, "HERO ARMY", palette::Gold));
    return bots;
}

/// What the prize shows: a countdown while the army fires, and a hint to aim.
void AddFinishScreen(RunnerScene& s, SpiderBotArmy& bots) {
    SceneObject& screen = s.run->Object();
    Player& runner = *s.game.Player;

    SceneObject& steering = kit::Group(screen, "Steering");
    steering.SetSiblingIndex(0);  // Behind every button of the run.
    SpiderBotInputController& input = steering.Add<SpiderBotInputController>();
    input.player = bots;
    input.playerTransform = bots.Object();
    input.leftMovementLimit = -SteerLimit;
    input.rightMovementLimit = SteerLimit;

    ArmyCount& count = kit::Group(screen, "Army Count").Add<ArmyCount>();
    count.army = bots.Object().Parent();
    count.ledByHeroes =
        std::ranges::any_of(bots.mixedHeroes, [](const Ref<SceneObject>& row) { return row->IsActiveSelf(); });
    if (!bots.spideronlyGates.empty()) count.titles = bots.spideronlyGates.front()->Parent();
    count.label = kit::Label(count.Object(), "", {kit::Top, {0, -170}, {320, 90}}, {.size = 64});

    runner.Timer = kit::Group(screen, "Timer", {kit::Top, {0, -170}, {200, 90}});
    kit::Label(*runner.Timer, "5s", {}, {.size = 72, .color = palette::Gold});
    runner.Timer->SetActive(false);
    runner.finishBossCam = s.cameras._finishCam->Object();

    CpiSettings& settings = s.AddManager<CpiSettings>("CpiSettings");
    settings.player = runner;
    settings.inputCont = steering;
    // A tap on the prompt fires the army once more, as it says.
    settings.botArmyFire = [army = Ref(&bots)] {
        if (army) army->Fire();
    };
    settings.taptoShootObj = kit::Group(screen, "Tap To Shoot", {kit::Bottom, {0, 220}, {440, 80}});
    kit::Label(*settings.taptoShootObj, "FIRE!", {}, {.size = 56, .color = palette::Action});
    settings.taptoShootObj->SetActive(false);
}

void BuildBotScene(Scene& scene, bool onlySpiders) {
    // First of all, since the first switches to be read win.
    CpiManager& switches = scene.Add("CpiManager").Add<CpiManager>();
    switches.CpiModeActive = true;
    switches.BulletsMoveX = false;
    switches.BackgroundSkin =
        onlySpiders ? CpiManager::BackgroundTheme::PurpleCity : CpiManager::BackgroundTheme::OrangeCity;
    BuildRunnerScene(scene, [onlySpiders](RunnerScene& s) {
        LayOutRoad(s, onlySpiders ? SpiderStory : MixedStory);
        ClearForFootage(s, false);
        // The developers' keys give the row hands, stats and heroes, and here the row is only the camera's anchor:
        // the army is the scene, so they are off rather than acting out of sight.
        s.cheats->EnableHeroButtons = false;
        s.gameOver->RunAdvice = "The army ran out of bots!\nSteer round the red gates.";
        SpiderBotArmy& bots = AddArmy(s, onlySpiders);
        AddFinishScreen(s, bots);
    });
}

}  // namespace

void BuildAdBots(Scene& scene) {
    BuildBotScene(scene, true);
}

void BuildAdBotMix(Scene& scene) {
    BuildBotScene(scene, false);
}

}  // namespace scenes
