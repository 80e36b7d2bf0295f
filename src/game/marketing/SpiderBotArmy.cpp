#include "game/marketing/SpiderBotArmy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/Row.h"
#include "game/marketing/SpiderBot.h"
#include "game/marketing/SpiderBotRow.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

constexpr float UnturnRate = 20;          ///< Of the blend back to facing ahead while nobody drags, per second.
constexpr float CameraCatchUp = 2;        ///< Of the camera's remaining way, per second.
constexpr float RowSeconds = 0.01f;       ///< Between two rows of a wave.
constexpr float HistoryStep = 1.0f / 60;  ///< Between two entries of the army's path.
constexpr float CountdownSeconds = 5;
constexpr float FinishSpeed = 8;
constexpr int HeroRows = 5;  ///< The rows at the head of the mixed army.
constexpr Vec3 StartModelTurn{90, 140, 0};
constexpr Vec3 FallenModelTurn{0, 180, 40};
constexpr float ModelTurnSeconds = 0.25f;
/// Straight down the road, as the row itself looks at the finish: a point a hundred units from the origin would lie
/// behind an army that has come further than that.
constexpr Vec3 LookAhead{0, 0, Infinity};

void PlayStory(SoundAndHaptic SoundManager::*sound) {
    SoundManager::Play(sound);
}

}  // namespace

int SpiderBotArmy::FollowedEntry(int row) const {
    const int spacing = RoundToInt(backspacing);
    return std::clamp(row * spacing, 0, std::max(PositionsHistory.Count() - 1, 0));
}

void SpiderBotArmy::OnCreate() {
    instance = this;
    if (!onlySpiderHands) {
        for (int i = 0; i < HeroRows && mixedHeroes.HasIndex(i) && stackList.HasIndex(i); ++i)
            stackList[i] = mixedHeroes[i];
    }
    if (handRotation) {
        for (const Ref<SceneObject>& row : stackList) {
            for (const Ref<SceneObject>& bot : row->Children()) {
                bot->SetLocalPosition({});
                for (const Ref<SceneObject>& model : bot->Children()) model->SetLocalAngles(StartModelTurn);
            }
        }
    }
    for (const Ref<SceneObject>& gate : spideronlyGates) gate->SetActive(onlySpiderHands);
    for (const Ref<SceneObject>& gate : mixedGates) gate->SetActive(!onlySpiderHands);
}

void SpiderBotArmy::OnFirstFrame() {
    if (playerRoot) playerRoot->SetLocalPosition(playerRoot->LocalPosition() + playerOffset);
    if (vCam) vcamStartPos = vCam->followOffset;
    for (int i = 1; i < stackList.Count(); ++i) stackList[i]->Get<SpiderBotRow>()->followTransform = stackList[i - 1];
}

void SpiderBotArmy::OnFrame() {
    const float delta = Time::Delta();
    SceneObject& self = Object();
    self.SetPosition(self.Position() + self.Forward() * (moveForwardSpeed * delta));
    if (!isDragging) self.SetLocalRotation(Slerp(self.LocalRotation(), Quat{}, delta * UnturnRate));

    // Each row chases the point where the army was some sixtieths of a second ago; older points are never read. The
    // history keeps time rather than frames, so that the rows stand as far apart in a slow window as at full speed.
    const Vec3 now = self.Position();
    const Vec3 last = PositionsHistory.empty() ? now : PositionsHistory.front();
    _sinceEntry += delta;
    int entries = 0;
    while (_sinceEntry - float(entries) * HistoryStep > HistoryStep - 1e-5f) ++entries;
    if (PositionsHistory.empty()) entries = std::max(entries, 1);
    for (int i = 1; i <= entries; ++i)
        PositionsHistory.insert(PositionsHistory.begin(),
                                Lerp(last, now, Clamp01(float(i) * HistoryStep / std::max(_sinceEntry, 1e-6f))));
    _sinceEntry = std::max(_sinceEntry - float(entries) * HistoryStep, 0.0f);
    const int kept = std::max(stackList.Count() - 1, 0) * RoundToInt(backspacing) + 1;
    if (PositionsHistory.Count() > kept) PositionsHistory.resize(kept);
    for (int i = 0; i < stackList.Count(); ++i) {
        SceneObject& row = Row(i);
        const Vec3 chase = (PositionsHistory[FollowedEntry(i)] - row.Position()) * (bodySpeed * delta);
        row.SetPosition(row.Position() + chase + axis::Back * (float(i) * positionMultiplier * delta));
    }
    FollowWithCamera();
}

void SpiderBotArmy::FollowWithCamera() {
    if (!vCam) return;
    int shown = 0;
    for (int i = 1; i <= cameraRows && stackList.HasIndex(i); ++i) shown += Row(i).IsActiveSelf() ? 1 : 0;
    const Vec3 target{vcamStartPos.x, vcamStartPos.y + vCamYMuliplier * float(shown),
                      vcamStartPos.z - vCamZMuliplier * float(shown)};
    vCam->followOffset = Lerp(vCam->followOffset, target, Clamp01(CameraCatchUp * Time::Delta()));
}

void SpiderBotArmy::OnTriggerEnter(Collider& other) {
    switch (other.Layer()) {
        case Layers::Gate: return PassGate(other.Object());
        case Layers::FinishWeapon: return ReachPrize();
        case Layers::FinishLine:
            if (CpiManager::Instance().CpiModeActive) CrossFinishLine();
            return;
        default: return;
    }
}

void SpiderBotArmy::PassGate(SceneObject& gate) {
    ++_gateCounter;
    gate.Destroy();
    Log::Info("GateCounter: {}", _gateCounter);

    const bool spiders = onlySpiderHands;
    switch (_gateCounter) {
        case 1:
            PlayStory(&SoundManager::Rewarded);
            Run(Wave1());
            return;
        case 2:
            PlayStory(&SoundManager::Rewarded);
            Run(Wave2());
            return;
        case 3:
            PlayStory(spiders ? &SoundManager::Divide : &SoundManager::Rewarded);
            if (spiders) return HideRowsFrom(3);
            Run(GrowRows(0, 3, 2, true, false, true));
            return;
        case 4:
            PlayStory(spiders ? &SoundManager::Divide : &SoundManager::Rewarded);
            if (spiders) return HideBotsFrom(0, 5, 3);
            Run(GrowRows(0, 4, 2, true, false, true));
            return;
        // The heroes' rows at the head of the mixed army are full by now, so from here on it grows behind them.
        case 5:
            PlayStory(&SoundManager::Rewarded);
            if (!spiders) {
                Run(GrowRows(HeroRows, HeroRows + 1, 4, true, true, false));
                return;
            }
            for (int row = 3; row <= 4 && stackList.HasIndex(row); ++row) Row(row).SetActive(true);
            return HideBotsFrom(3, 4, 3);
        case 6:
            PlayStory(&SoundManager::Rewarded);
            Run(spiders ? Wave5(5) : GrowRows(HeroRows + 2, HeroRows + 3, 4, true, true, false));
            return;
        case 7:
            PlayStory(&SoundManager::Rewarded);
            Run(spiders ? GrowRows(4, 7, 4, true, true, false)
                        : GrowRows(HeroRows, HeroRows + 3, 6, true, true, false));
            return;
        case 8:
            PlayStory(&SoundManager::Rewarded);
            Run(GrowRows(0, spiders ? 9 : stackList.Count() - 1, 6, true, true, false));
            return;
        // The swarm is cut down to its leading row; the mixed army loses bots from the back and keeps its heroes,
        // so that it reaches the prize as an army.
        case 9: PlayStory(&SoundManager::Divide); return HideRowsFrom(spiders ? 1 : HeroRows + 4);
        case 10:
            PlayStory(&SoundManager::Divide);
            if (spiders) {
                HideBotsFrom(0, 0, 3);
            } else {
                HideRowsFrom(HeroRows + 2);
            }
            if (handRotation) TurnModels();
            return;
        case 11:
            PlayStory(&SoundManager::Divide);
            HideBotsFrom(0, stackList.Count() - 1, 0);
            Marketing::Row().GameOver();
            return;
        default: return;  // The story has been told.
    }
}

void SpiderBotArmy::ShowBots(int row, int first, int last, bool move) {
    SceneObject& line = Row(row);
    for (int i = first; i <= last && i < line.ChildCount(); ++i) {
        SceneObject& bot = line.Child(i).SetActive(true);
        if (const Ref<SpiderBot> spider = bot.Get<SpiderBot>(); spider && move) spider->Move();
    }
}

Sequence SpiderBotArmy::Wave1() {
    if (!stackList.empty()) {
        ShowBots(0, 1, 2, false);
        Row(0).Get<SpiderBotRow>()->MoveBalls();
    }
    const int last = onlySpiderHands ? 11 : 1;
    for (int i = 1; i <= last && stackList.HasIndex(i); ++i) {
        SceneObject& row = Row(i).SetActive(true);
        row.Get<SpiderBotRow>()->followTransform = stackList[i - 1];
        ShowBots(i, 0, 2, false);
        co_await Seconds(RowSeconds);
        row.Get<SpiderBotRow>()->MoveBalls();
    }
}

Sequence SpiderBotArmy::Wave2() {
    const int last = onlySpiderHands ? 12 : 2;
    const int firstBot = onlySpiderHands ? 3 : 0, lastBot = onlySpiderHands ? 4 : 2;
    for (int i = 0; i <= last && stackList.HasIndex(i); ++i) {
        Row(i).SetActive(true);
        ShowBots(i, firstBot, lastBot, true);
        co_await Seconds(RowSeconds);
        Row(i).Get<SpiderBotRow>()->MoveBalls();
    }
}

Sequence SpiderBotArmy::GrowRows(int first, int last, int lastBot, bool showRow, bool resetAmounts, bool moveBalls) {
    for (int i = first; i <= last && stackList.HasIndex(i); ++i) {
        if (showRow) Row(i).SetActive(true);
        if (resetAmounts) Row(i).Get<SpiderBotRow>()->ResetAmounts();
        ShowBots(i, 0, lastBot, true);
        co_await Seconds(RowSeconds);
        if (moveBalls) Row(i).Get<SpiderBotRow>()->MoveBalls();
    }
}

Sequence SpiderBotArmy::Wave5(int lastRow) {
    // The rows that are hidden stay so; only their bots are made ready.
    co_await GrowRows(0, lastRow, 4, false, true, false);
}

void SpiderBotArmy::HideRowsFrom(int first) {
    for (int i = first; i < stackList.Count(); ++i) Row(i).SetActive(false);
}

void SpiderBotArmy::HideBotsFrom(int firstRow, int lastRow, int firstBot) {
    for (int row = firstRow; row <= lastRow && stackList.HasIndex(row); ++row) {
        SceneObject& line = Row(row);
        for (int i = firstBot; i < line.ChildCount(); ++i) line.Child(i).SetActive(false);
    }
}

void SpiderBotArmy::TurnModels() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    for (const Ref<Animator>& model : parent->GetAllInChildren<Animator>())
        tween::RotateLocalTo(model->Object(), Euler(FallenModelTurn), ModelTurnSeconds);
}

void SpiderBotArmy::ReachPrize() {
    Player& runner = Marketing::Row();
    runner.CharacterController()->SetMovement(false);
    runner.reachedBoss = true;
    if (CpiSettings::instance) {
        SetActive(CpiSettings::instance->taptoShootObj, true);
        SetActive(CpiSettings::instance->inputCont, false);
    }
    if (!runner.Timer) return;
    runner.Timer->SetActive(true);
    Run(FireSequence());
    // The army fires by itself at every second the countdown shows, and once more as it runs out, so that footage
    // recorded without a tap still shows the prize under fire; a tap on "FIRE!" adds a volley at once.
    _secondsShown = CeilToInt(CountdownSeconds);
    const auto show = [this, label = runner.Timer->GetInChildren<Text>()](float left) {
        const int whole = CeilToInt(left);
        if (label) label->text = FormatNumber(float(whole), "0") + "s";
        if (whole >= _secondsShown) return;
        _secondsShown = whole;
        Fire();
    };
    tween::Value(*this, CountdownSeconds, 0, CountdownSeconds, show).Eased(Ease::Linear).OnComplete([army = Ref(this)] {
        if (army) army->Fire();
        Marketing::Row().StopFire();
    });
}

void SpiderBotArmy::CrossFinishLine() {
    Player& runner = Marketing::Row();
    SetActive(runner.finishBossCam, true);
    if (runner.handRotationFollower) {
        runner.handRotationFollower->SetEnabled(true);
        runner.handRotationFollower->_lookAtPoint = LookAhead;
    }
    if (CpiSettings::instance) {
        runner.StopFire();
        runner.CharacterController()->ForwardSpeed = FinishSpeed;
    }
    runner.StopFire();
    if (Boss::instance) {
        runner.finishBoss = Boss::instance;
        Boss::instance->Jump();
    }
}

void SpiderBotArmy::Fire() {
    Run(FireSequence());
}

Sequence SpiderBotArmy::FireSequence() {
    co_await NextFrame();
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) co_return;
    const float interval = Marketing::Row().FireRate();
    int place = 0;
    for (const Ref<Hand>& hand : parent->GetAllInChildren<Hand>()) hand->Fire(interval, place++ % 2 == 0);
}
