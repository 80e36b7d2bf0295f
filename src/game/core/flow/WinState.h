#pragma once

#include "game/core/flow/GameManager.h"
#include "game/core/flow/NewGatePopUp.h"

namespace engine {
class Camera;
class CanvasGroup;
}  // namespace engine

class CrystalPopup;
class LoadoutState;
struct UnlockableGates;

/// The screen after a won level: what the run earned, how near the next unlocks are, and their popups, one at a time.
class WinState : public GameManager::GameState {
public:
    ::NewGatePopUp NewGatePopUp;
    engine::Ref<engine::Text> LevelComplate;
    /// After a level that ended at the boss: how far the volley brought it down, since it may stand still. May be none.
    engine::Ref<engine::Text> BossResult;
    /// Lit from the first; all of them for a level that did not end at the boss.
    engine::List<engine::Ref<engine::SceneObject>> EarnedStars;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> GemText;
    /// What coin gates paid: straight into the balance and not into the run's coins, which alone the multiplier
    /// raises, so it is shown apart. Hidden when they paid nothing; may be none.
    engine::Ref<engine::Text> GateCoinText;

    engine::Ref<engine::Image> NextHandImage;
    engine::Ref<engine::Image> NextHandFill;  ///< How full the newest hero's bar is, which opens the next; may be none.
    engine::Ref<engine::SceneObject> NextHandParent;

    // One badge serves the next gate or, failing that, the next pet.
    engine::Ref<engine::Image> NextGateBlackIcon;
    engine::Ref<engine::Image> NextGateIcon;
    engine::Ref<engine::Image> NextGateFill;
    engine::Ref<engine::SceneObject> NextGateParent;
    engine::Ref<engine::Text> NextGateName;
    engine::Ref<engine::Text> NextGateTitleName;

    engine::Ref<engine::SceneObject> EnergyRewardContainer;  ///< Shows when this win unlocked a hero.
    engine::Ref<engine::Image> NewHandImage;                 ///< The hero just unlocked, on that badge; may be none.

    engine::Ref<engine::Image> NextSkinIcon;
    engine::Ref<engine::Image> NextSkinFill;
    engine::Ref<engine::SceneObject> NextSkinParent;

    engine::Ref<CrystalPopup> _crystalPopup;
    engine::Ref<engine::Camera> _gameCamera;      ///< The confetti falls in front of it.
    engine::Ref<engine::SceneObject> _confettie;  ///< Pooled template.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// A showcase's run ends on a purse worth recording: what it earned, topped up to at least these before the
    /// panel counts it. Nought in play, where a run shows what it earned.
    int leastCoins = 0, leastGems = 0;
    bool handPopUpOpen = false;
    bool gateOrPetPopUpOpen = false;  ///< Showing or queued.
    engine::Ref<engine::SceneObject> MultiplierContainer;
    engine::Ref<::LoadoutState> LoadoutState;
    engine::Ref<engine::SceneObject> GatePopup;
    engine::Ref<engine::SceneObject> RegularContainer;  ///< The result of a run.
    engine::Ref<engine::SceneObject> SpecialContainer;  ///< The result of a city battle.
    engine::Ref<engine::Text> SpecialLevelCompleteText;

    void Enter(engine::Ref<GameState> from) override;
    void Exit(engine::Ref<GameState> to) override;
    std::string_view GetName() const override { return GameStateName::Win; }

    /// Advances the level, goes back to the menu and saves. From level 6 on it needs a network.
    void GoLoadout();
    /// Starts the next level at once, with the row as it is and without saving.
    void NextLevel();
    void LoadIdle();
    void HideMultiplier();
    void SetGameCamera(engine::Ref<engine::Camera> camera) { _gameCamera = camera; }
    void ShowPopup(const UnlockableGates& gate);
    void SetPopupClosed();

private:
    // A phone put down on this screen is often killed in the background, so the win is kept as it goes away.
    void OnPause(bool paused) override {
        if (paused) BankWin();
    }
    void OnQuit() override { BankWin(); }
    /// Moves the record on as going back to the menu would, and saves it.
    void BankWin();
    /// Adds what the run has earned since the last count to the leaderboard's total.
    void CountCoins();

    void ThrowConfetti();
    void OpenPanel();
    void UnlockEarnedHand();
    void ShowEarnings();
    void TopUpEarnings();
    void ShowBossResult();

    void IncreasePercent();
    void ShowNextHand();
    void ShowNextGateOrPet();
    void ShowBadge(std::string_view title, std::string_view name, const engine::Sprite& icon);
    void ShowNextSkin();

    void ShowUnlockPopup(std::string_view kind);
    void Queue(engine::Sequence popup);
    // Each waits for those before it, and for a finger that may be on its way to Continue.
    engine::Sequence GatePopupInTurn(UnlockableGates gate);
    engine::Sequence PetPopupInTurn();
    engine::Sequence SkinPopupInTurn();
    /// No tap on the screen is under way that an opening popup would take. A finger that has stayed down since the run
    /// pressed none of the screen's buttons, and waiting for it to lift would open the popup under the next tap.
    bool IsFreeForPopup() const;

    engine::Sequence ReturnToMenu();

    bool _returning = false;  ///< Keeps a second tap from advancing the level twice.
    bool _banked = false;     ///< The record has moved on to the next level already.
    float _enteredAt = 0;     ///< Unscaled.
    int _coinsCounted = 0;    ///< Of the run's coins, those in the leaderboard's total; a video may pay more later.
};
