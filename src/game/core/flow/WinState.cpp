/*
 * Runs the win screen, from the end of a run to the menu or the next level. Entering a regular win
 * settles the earnings, moves the unlock bars on and queues popups for whatever has come free; the
 * idle scene shows its own panel and skips all that. Popups take turns through handPopUpOpen and
 * gateOrPetPopUpOpen, which SetPopupClosed clears. The level moves on only when the player leaves
 * or the win is banked, so until then Level is the one just won; _banked keeps that from happening
 * twice.
 */
#include "game/core/flow/WinState.h"

#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/LevelLabel.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tweening/TweenExtension.h"
#include "game/merge/panels/GateSwitchPanel.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/MmpManager.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/services/popups/CrystalPopup.h"

using namespace engine;

namespace {

constexpr int CoinsAfterFirstLevel = 50;
constexpr int WinsPerGate = 5;
constexpr int WinsPerPet = 50;
constexpr int WinsPerSkin = 4;
constexpr float HandBadgeBesideGateX = -235;
/// Seconds for the sound that ended the run to ring out.
constexpr float FanfareDelay = 0.6f;

/// Between levels 6 and 10 the control group is working towards its first pet instead.
bool AreGatesOnOffer() {
    return AbTestManager::Instance().AbGroup() == AbTestManager::TestGroup || DataManager::Instance().Level < 6 ||
           DataManager::Instance().Level > 10;
}

/// Moves a bar that takes `wins` levels to fill on by this level's share.
Tween AdvanceBar(Image& bar, int wins) {
    // Level is still the one just won, so Level - 1 levels came before it. With five wins to a
    // bar, level 7 goes from 0.2 to 0.4, level 5 from 0.8 to full, and level 6 starts over from 0.
    // The bar thus fills up exactly when Level is a multiple of `wins`.
    const int won = (DataManager::Instance().Level - 1) % wins;
    tween::Kill(bar);
    bar.fill = float(won) / float(wins);
    return tween::Fill(bar, float(won + 1) / float(wins), 1);
}

void PopIn(SceneObject& object) {
    tween::Complete(object);  // A bounce returns to the scale it finds, which must not be half-way through another.
    TweenExtension::Bounce(object, 0.1f, Ease::Linear);
}

void SoundFanfare() {
    // The prize at the road's end has sounded it already.
    if (SoundManager::Instance().WinState.SimultaneousPlayCount == 0) SoundManager::Play(&SoundManager::WinState);
}

void PlaceBadge(SceneObject& badge, float x) {
    badge.SetLocalPosition({x, badge.LocalPosition().y, 0});
}

void ReportEarned(AnalyticsManager::ResourceCurrency currency, int amount) {
    AnalyticsManager::Instance().SendResourceSourceEvent(currency, float(amount),
                                                         AnalyticsManager::ResourceItemType::Gameplay, "win");
}

bool IsLeaderboardDue() {
    const LeaderboardManager& board = LeaderboardManager::Instance();
    // A show level of 0 turns the regular showing off, and has to be ruled out before the
    // division. With 3 the board would come after levels 3, 6, 9 and so on; a better rank brings
    // it at any level.
    return (board.LeaderboardShowLevel != 0 && DataManager::Instance().Level % board.LeaderboardShowLevel == 0) ||
           board.DidRankUp();
}

}  // namespace

void WinState::Enter(Ref<GameState>) {
    EventManager::OnWinPopupClosed.Join(this, &WinState::SetPopupClosed);
    HideMultiplier();
    ThrowConfetti();
    // Has to come before OpenPanel, which sets the popup flags again for what this win unlocks.
    handPopUpOpen = gateOrPetPopUpOpen = _returning = _banked = false;
    _enteredAt = Time::UnscaledNow();
    _coinsCounted = 0;

    SetActive(RegularContainer, !manager->IsIdleScene);
    SetActive(SpecialContainer, manager->IsIdleScene);
    OpenPanel();
    // Only now are the earnings final, which the offer reads as it appears. A run that earned nothing has nothing to
    // multiply, and CONTINUE is the only way on.
    const bool earned =
        ScoreManager::Instance().CurrentLevelCoin() > 0 || DiamondManager::Instance().CurrentLevelAmount() > 0;
    SetActive(MultiplierContainer, earned);
    if (manager->IsIdleScene) {
        manager->Player->StopFire();
        // The screen says the city grows: from here on it has, whether or not CONTINUE is ever tapped.
        DataManager& data = DataManager::Instance();
        data.NewAreaWon = true;
        data.SaveData();
    }
}

void WinState::Exit(Ref<GameState> to) {
    EventManager::OnWinPopupClosed.Leave(this, &WinState::SetPopupClosed);
    GameState::Exit(to);
}

void WinState::ThrowConfetti() {
    if (!_gameCamera) _gameCamera = Camera::Main();
    // Without a camera or a template the screen simply opens with no confetti.
    if (!_gameCamera || !_confettie) return;
    SceneObject& confetti = LevelManager::Instance().GetOrAddPool(*_confettie).Get(_gameCamera->Position());
    confetti.SetParent(_gameCamera->Object()).SetLocalPosition({0, 0, 8});
}

void WinState::OpenPanel() {
    LevelComplate->text = fmt::format("LEVEL {}\nCOMPLETED!", DataManager::Instance().Level);
    if (SpecialLevelCompleteText) {
        SpecialLevelCompleteText->text = fmt::format("LEVEL {}\nSPECIAL MISSION COMPLETED", SpecialMissionNumber());
    }
    Object().SetActive(true);
    tween::Kill(*_canvasGroup);
    _canvasGroup->alpha = 0;
    tween::Fade(*_canvasGroup, 1, 1).Delayed(0.3f);
    // The idle scene has no stars, earnings or bars to show.
    if (manager->IsIdleScene) return;

    manager->PauseGame();
    ShowBossResult();
    // Goes before the sound and the bars: an unlocked hand brings a popup with a sound of its own,
    // which replaces the fanfare, and ShowNextHand should start from the newest hand.
    UnlockEarnedHand();
    if (!handPopUpOpen) tween::Wait(*this, FanfareDelay).OnComplete(this, SoundFanfare);
    ShowEarnings();
    IncreasePercent();
    // The energy reward takes the place of the next hand's badge. It can do so only after
    // IncreasePercent, which may still move that badge aside for a gate.
    if (LevelManager::Instance().NewHandUnlocked) {
        NextHandParent->SetActive(false);
        PlaceBadge(*EnergyRewardContainer, NextHandParent->LocalPosition().x);
    }
    AnalyticsManager::Instance().SendProgressionEvent(AnalyticsManager::ProgressionEventStatus::Win);
}

void WinState::ShowBossResult() {
    // Without a boss, or when the run ended before reaching it, all the stars are lit and the
    // result line is hidden.
    const bool atBoss = BossManager::instance && manager->Player->reachedBoss;
    // The level is won either way, but the stars tell a boss that stands from one that fell.
    const int stars = atBoss ? BossManager::instance->Stars() : EarnedStars.Count();
    for (int star = 0; star < EarnedStars.Count(); ++star) EarnedStars[star]->SetActive(star < stars);
    if (!BossResult) return;
    BossResult->Object().SetActive(atBoss);
    if (atBoss) BossResult->text = BossManager::instance->ResultLine();
}

void WinState::UnlockEarnedHand() {
    const auto& experience =
        manager->HandSwitchPanel->HandSockets[DataManager::Instance().WeaponMaxIndex]->progressSlider;
    // A full bar on the newest hand earns the next one.
    if (experience && experience->Value() == 1) WeaponManager::Instance().GetNewWeapon();

    // The prize hand at the end of the road may have unlocked one as well.
    const bool unlocked = LevelManager::Instance().NewHandUnlocked;
    SetActive(EnergyRewardContainer, unlocked);
    if (!unlocked) return;
    const auto& sockets = manager->HandSwitchPanel->HandSockets;
    // The index is read afresh, since unlocking a weapon may have changed it.
    if (NewHandImage && sockets.HasIndex(DataManager::Instance().WeaponMaxIndex)) {
        NewHandImage->sprite = sockets[DataManager::Instance().WeaponMaxIndex]->HandSprite;
    }
    // Holds the gate, pet and skin popups back until this one is closed.
    handPopUpOpen = true;
    ShowUnlockPopup("hand");
}

void WinState::TopUpEarnings() {
    DataManager& data = DataManager::Instance();
    ScoreManager& score = ScoreManager::Instance();
    // Raises the run's coins to leastCoins if they fall short: with a least of 30, a run that
    // brought 12 gets 18 more. They go into both the balance and the run's count, so that the two
    // stay in step. A run at or above the least is left alone.
    if (const int missing = leastCoins - score.CurrentLevelCoin(); missing > 0) {
        data.AddCoins(missing, false);
        score.AddCoins(missing, false);
    }
    DiamondManager& gems = DiamondManager::Instance();
    if (const int missing = leastGems - gems.CurrentLevelAmount(); missing > 0) gems.AddCurrency(missing);
}

void WinState::ShowEarnings() {
    DataManager& data = DataManager::Instance();
    ScoreManager& score = ScoreManager::Instance();
    // After the first level the balance is brought up to 50: a player with 35 gets 15. This runs
    // before TopUpEarnings, so that those 15 already count towards the least a run pays.
    if (data.Level == 1 && data.Coins <= CoinsAfterFirstLevel) {
        const int missing = CoinsAfterFirstLevel - data.Coins;
        data.AddCoins(missing, false);
        score.AddCoins(missing, false);
    }
    TopUpEarnings();

    CoinText->text = NumberFormatter::FormatBalance(score.CurrentLevelCoin());
    if (GateCoinText) {
        // Whatever went into the balance in this run and not into the run's coins came through coin gates.
        const int gates = manager->Player->GainedCoinOnLevel - score.CurrentLevelCoin();
        // With 120 coins gained and 80 of them the run's own, the line reads +40; at zero or below
        // it is hidden.
        GateCoinText->Object().SetActive(gates > 0);
        GateCoinText->text = "+" + NumberFormatter::FormatBalance(gates) + " FROM COIN GATES";
    }
    ReportEarned(AnalyticsManager::ResourceCurrency::Coin, score.CurrentLevelCoin());
    const int gems = DiamondManager::Instance().CurrentLevelAmount();
    GemText->text = NumberFormatter::FormatBalance(gems);
    ReportEarned(AnalyticsManager::ResourceCurrency::Gem, gems);
}

// The order matters for the layout: with no next hand the gate badge moves to the middle, and with
// nothing to show there the hand badge does.
void WinState::IncreasePercent() {
    ShowNextHand();
    ShowNextGateOrPet();
    ShowNextSkin();
}

void WinState::ShowNextHand() {
    if (const Ref<HandSocket> next = manager->HandSwitchPanel->GetNext()) {
        NextHandImage->sprite = next->HandSprite;
        // The way to the next hand is measured by the progress of the newest one owned, so the
        // picture and the bar come from different sockets.
        const HandSocket& newest = *manager->HandSwitchPanel->HandSockets[DataManager::Instance().WeaponMaxIndex];
        if (NextHandFill) NextHandFill->fill = newest.Progress();
        PopIn(*NextHandParent);
    } else {
        NextHandParent->SetActive(false);
        PlaceBadge(*NextGateParent, 0);
    }
}

void WinState::ShowNextGateOrPet() {
    const UnlockableGates* gate = manager->GateSwitchPanel->NextGate();
    const Ref<PetSocket> pet = manager->PetSwitchPanel->GetNext();
    // A gate on offer goes first, else the next pet is shown. With neither, the badge disappears
    // and the hand's takes the middle.
    const bool showsGate = gate && AreGatesOnOffer();
    if (!showsGate && !pet) {
        NextGateParent->SetActive(false);
        PlaceBadge(*NextHandParent, 0);
        return;
    }

    NewGatePopUp.popUpParent->SetActive(false);
    const bool unlocksPet = bool(manager->PetSwitchPanel->NewPetUnlocked());
    if (showsGate) {
        PopIn(*NextGateParent);
        ShowBadge("Next Gate", gate->Name, gate->Icon);
        PlaceBadge(*NextHandParent, HandBadgeBesideGateX);
    } else {
        // PetIndex counts from 1, the sprite list from 0.
        ShowBadge("Next Pet", pet->PetName, PetManager::Instance().PetSprites[pet->PetIndex - 1].petUpgradeIcons[0]);
        // Set at once, not when the bar is full, so that a skin popup that comes due in the
        // meantime waits behind the pet's.
        if (unlocksPet) gateOrPetPopUpOpen = true;
    }

    // The same levels at which AdvanceBar reaches full: after level 10 the bar goes from 0.8 to 1
    // and the popup follows.
    const bool unlocksGate = showsGate && DataManager::Instance().Level % WinsPerGate == 0;
    // The length depends on whether a gate is left, not on whether it is the one shown. In levels
    // 6 to 10 of the control group the badge shows a pet while gates remain, so the pet's bar
    // fills in five wins, from 0 at level 6 to full at level 10. Once the gates have run out it
    // takes fifty.
    AdvanceBar(*NextGateFill, gate ? WinsPerGate : WinsPerPet).OnComplete(this, [=, this] {
        if (unlocksGate) {
            gateOrPetPopUpOpen = true;
            Queue(GatePopupInTurn(*gate));
        } else if (unlocksPet) {
            Queue(PetPopupInTurn());
        }
    });
}

void WinState::ShowBadge(std::string_view title, std::string_view name, const Sprite& icon) {
    NextGateParent->SetActive(true);
    NextGateTitleName->text = title;
    NextGateName->text = name;
    NextGateIcon->sprite = icon;
    if (NextGateBlackIcon) NextGateBlackIcon->sprite = icon;
}

void WinState::ShowNextSkin() {
    const SkinTexture* skin = CustomizeManager::Instance().CurrentSkin();
    // With no skin to work towards, the badge is hidden and no popup can come.
    SetActive(NextSkinParent, skin);
    if (!skin) return;
    NextSkinIcon->sprite = skin->Sprite;
    const Tween filling = AdvanceBar(*NextSkinFill, WinsPerSkin);
    // Every fourth level fills the bar: level 8 takes it from 0.75 to 1.
    if (DataManager::Instance().Level % WinsPerSkin == 0)
        filling.OnComplete(this, [this] { Queue(SkinPopupInTurn()); });
}

void WinState::Queue(Sequence popup) {
    // The bars go on filling after a quick player has left the screen.
    if (Object().IsActive()) Run(std::move(popup));
}

// Takes the gate by value, because the sequence may wait for several popups to close and must not
// depend on a pointer for that long.
Sequence WinState::GatePopupInTurn(UnlockableGates gate) {
    co_await Until([this] { return !handPopUpOpen && IsFreeForPopup(); });
    ShowPopup(gate);
}

Sequence WinState::PetPopupInTurn() {
    co_await Until([this] { return !handPopUpOpen && IsFreeForPopup(); });
    ShowUnlockPopup("pet");
}

Sequence WinState::SkinPopupInTurn() {
    // The last in line: it waits for the hand's popup and for the gate's or pet's.
    co_await Until([this] { return !handPopUpOpen && !gateOrPetPopUpOpen && IsFreeForPopup(); });
    ShowUnlockPopup("skin");
}

bool WinState::IsFreeForPopup() const {
    // A finger that went down before this screen opened is left over from steering and does not
    // hold a popup back. Two seconds after entering, a press that began three seconds ago counts
    // as left over; one that began a second ago does not, and IsPointerFree decides.
    const bool heldSinceTheRun =
        Input::InterfacePointer().held && Input::SecondsSincePress() > Time::UnscaledNow() - _enteredAt;
    return heldSinceTheRun || GameManager::IsPointerFree();
}

// The event does not say which popup closed. While the hand's flag is up the others are still
// waiting, so it must have been the hand's; otherwise the gate's or pet's flag goes down. After a
// skin popup both are down already and nothing changes.
void WinState::SetPopupClosed() {
    (handPopUpOpen ? handPopUpOpen : gateOrPetPopUpOpen) = false;
}

void WinState::ShowUnlockPopup(std::string_view kind) {
    _crystalPopup->ShowPopup(kind);
    SoundManager::Play(&SoundManager::CrystalOrTierOrHandPopUpState);
}

void WinState::ShowPopup(const UnlockableGates& gate) {
    NewGatePopUp.Setup(gate.videoClip, gate.Icon, gate.Name, gate.Description);
    manager->ShowPopup(NewGatePopUp.popUpParent);
    SoundManager::Play(&SoundManager::CrystalOrTierOrHandPopUpState);
    // The texts are filled in but held back, and bounce in a moment after the popup. That wait
    // runs on unscaled time, so the game's time scale cannot stretch or stop it.
    SetActive(NewGatePopUp.gateName, false);
    SetActive(NewGatePopUp.gateInfo, false);
    tween::Wait(*this, 0.3f).Unscaled().OnComplete(this, [this] {
        PopIn(NewGatePopUp.gateName->Object());
        PopIn(NewGatePopUp.gateInfo->Object());
    });
}

void WinState::GoLoadout() {
    // Further taps during a return are ignored. The network is asked for only from
    // FirstOnlineLevel on, and a refusal leaves _returning unset, so the player can try again.
    if (_returning || (DataManager::Instance().Level >= GameManager::FirstOnlineLevel && !manager->CheckNetwork()))
        return;
    _returning = true;
    Run(ReturnToMenu());
}

Sequence WinState::ReturnToMenu() {
    if (manager->IsIdleScene) {
        manager->UnloadIdle();
        // Loading is put off a moment after the unload, while this sequence goes straight on to
        // the menu.
        Schedule(0.01f, &WinState::LoadIdle);
    } else {
        SetActive(GatePopup, false);
        // A banked win has moved the level on and paid its experience, and the board shows its coins next time.
        if (!_banked && IsLeaderboardDue()) {
            LeaderboardManager::Instance().ShowLeaderBoard(false);  // which counts the coins
            // Waits until the board covers the screen before the state changes behind it.
            co_await Until([] { return LeaderboardManager::Instance().LeaderboardCanvas->IsActive(); });
        } else {
            CountCoins();
        }
        // Read again after the wait, during which BankWin may have moved the level on. LevelPassed
        // stays unset for a banked win, whose experience has been paid.
        if (!_banked) {
            LevelManager::Instance().NextLevel();
            LevelManager::Instance().LevelPassed = true;
        }
    }

    if (LevelManager::Instance().NewHandUnlocked) {
        MmpManager::Instance().SendHandUnlockedEvent();
        AnalyticsManager::Instance().SendHandUnlockedEvent();
    }
    manager->SwitchState(GameStateName::Loadout);
    if (BossManager::instance) BossManager::instance->ResetBossProcess();
    // Compared after the level has moved on. With a start level of 3, no ad is shown while Level
    // is 3 or less.
    if (AdManager::Instance().InterstitialStartLevel() < DataManager::Instance().Level)
        AdManager::Instance().ShowInterstitial("next_level");
    // Saved last, so that the new level and the counted coins are included.
    DataManager::Instance().SaveData();
}

// Goes straight into the next run without passing through the menu.
void WinState::NextLevel() {
    if (!_banked) LevelManager::Instance().NextLevel();
    manager->SwitchState(GameStateName::GameInProgress);
}

void WinState::CountCoins() {
    const int gained = manager->Player->GainedCoinOnLevel;
    int& total = DataManager::Instance().TotalGainedCoins;
    // Adds only what has come in since the last count, so calling this twice does no harm: at 120
    // coins it adds 120, and at 150 later on just 30. The sum stops at the limit instead of
    // overflowing.
    total = AddSaturated(total, gained - std::exchange(_coinsCounted, gained));
}

// Settles the win without leaving the screen. It acts once for each win, and only on a regular one
// that is still on show; the return to the menu checks _banked and skips what was done here.
void WinState::BankWin() {
    if (!manager->IsGameInWin() || manager->IsIdleScene || _banked) return;
    _banked = true;
    DataManager& data = DataManager::Instance();
    if (!_returning) CountCoins();  // A return under way has shown them on the leaderboard already.
    // Must come before the experience is paid, which is reckoned from the level the win leads to.
    LevelManager::Instance().NextLevel();
    // The menu would have given this on the way in, and is not going to see the win now.
    data.HeroExperience += float(WeaponManager::Instance().Experience.ForWinReaching(data.Level));
    data.SaveData();
}

// A method of its own so that ReturnToMenu can schedule it.
void WinState::LoadIdle() {
    manager->LoadIdle(true);
}

void WinState::HideMultiplier() {
    SetActive(MultiplierContainer, false);
}
