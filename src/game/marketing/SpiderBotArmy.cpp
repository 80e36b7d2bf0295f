#include "game/marketing/SpiderBotArmy.h"

#include <algorithm>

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
constexpr float FallenBeat = 1;  ///< Seconds from the army's fall to the card.
constexpr int TurningGate = 10;  ///< Whose cut turns the models back, when they were turned at the start.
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
    const Ref<ArmyStep> step = gate.Get<ArmyStep>();
    gate.Destroy();
    if (!step || Count() == 0) return;
    ++_gateCounter;
    Log::Info("GateCounter: {}", _gateCounter);
    PlayStory(step->value >= 0 ? &SoundManager::Rewarded : &SoundManager::Divide);
    const int count = std::clamp(Count() + step->value, 0, Capacity());
    if (step->value >= 0) {
        Run(GrowTo(count));
        return;
    }
    ShrinkTo(count);
    if (handRotation && _gateCounter == TurningGate) TurnModels();
    if (count > 0) return;
    // An army with none left has lost the run, rather than carry its anchor on to the prize: the card comes once the
    // last puffs have cleared.
    Player& runner = Marketing::Row();
    runner.GameOver();
    runner.CharacterController()->SetMovement(false);
    tween::Wait(*this, FallenBeat).OnComplete([] {
        if (GameManager::Instance().IsGameInProgress()) GameManager::Instance().SwitchState(GameStateName::GameOver);
    });
}

int SpiderBotArmy::Count() const {
    int count = 0;
    for (const Ref<SceneObject>& row : stackList) {
        if (!row->IsActiveSelf()) continue;
        for (const Ref<SceneObject>& bot : row->Children()) count += bot->IsActiveSelf() ? 1 : 0;
    }
    return count;
}

int SpiderBotArmy::Capacity() const {
    int capacity = 0;
    for (const Ref<SceneObject>& row : stackList) capacity += row->ChildCount();
    return capacity;
}

Sequence SpiderBotArmy::GrowTo(int count) {
    // Row by row from the head, each filled before the next opens.
    int left = count;
    for (int i = 0; i < stackList.Count() && left > 0; ++i) {
        SceneObject& row = Row(i);
        const int here = std::min(left, row.ChildCount());
        left -= here;
        int shown = 0;
        if (row.IsActiveSelf()) {
            for (int bot = 0; bot < row.ChildCount(); ++bot) shown += row.Child(bot).IsActiveSelf() ? 1 : 0;
        } else {
            for (int bot = 0; bot < row.ChildCount(); ++bot) row.Child(bot).SetActive(false);
            row.SetActive(true);
        }
        if (shown >= here) continue;
        ShowBots(i, shown, here - 1, true);
        co_await Seconds(RowSeconds);
        row.Get<SpiderBotRow>()->MoveBalls();
    }
}

void SpiderBotArmy::ShrinkTo(int count) {
    // From the back, so that what is left is still the head of the army.
    int kept = 0;
    for (int i = 0; i < stackList.Count(); ++i) {
        SceneObject& row = Row(i);
        if (!row.IsActiveSelf()) continue;
        bool changed = false;
        for (int bot = 0; bot < row.ChildCount(); ++bot) {
            SceneObject& one = row.Child(bot);
            if (!one.IsActiveSelf()) continue;
            if (kept < count) {
                ++kept;
            } else {
                one.SetActive(false);
                changed = true;
            }
        }
        if (!changed) continue;
        // The leader's row stays, empty, for the rows behind it to follow.
        const bool empty =
            std::ranges::none_of(row.Children(), [](const Ref<SceneObject>& bot) { return bot->IsActiveSelf(); });
        if (i > 0 && empty) {
            row.SetActive(false);
        } else {
            row.Get<SpiderBotRow>()->MoveBalls();
        }
    }
}

void SpiderBotArmy::ShowBots(int row, int first, int last, bool move) {
    SceneObject& line = Row(row);
    for (int i = first; i <= last && i < line.ChildCount(); ++i) {
        SceneObject& bot = line.Child(i).SetActive(true);
        if (const Ref<SpiderBot> spider = bot.Get<SpiderBot>(); spider && move) spider->Move();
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
