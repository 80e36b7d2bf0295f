/*
 * Drives the screen that follows a won run: a test boots at a chosen level, starts a run, switches
 * to the Win state by hand and then reads the screen's fields, the visible texts and the player's
 * record. Many tests go through WinARun and leave by Continue or GoLoadout. Bars, texts and popups
 * take time to come up, so tests run some seconds before looking for them. Relaunch and Reboot
 * show what was really saved, as opposed to what is only held in memory.
 */
#include "game/core/flow/WinState.h"

#include "content/templates/heroes/HandSkins.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/core/level/LevelManager.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/leaderboard/LeaderboardManager.h"
#include "game/tutorials/MenuTutorial.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class WinStateTest : public GameTest {
protected:
    static WinState& Screen() { return *Game().FindState(GameStateName::Win).As<WinState>(); }

    // Can be called again after Continue: it clears the menu and returns to the home tab first,
    // since a win may leave the player on another tab. The level itself is not played. The coins
    // go in once the run has started, so they belong to that run.
    void WinARun(int coins = 0) {
        ClearTheMenu();
        Tap("HomeTab");
        StartRun();
        Data().AddCoins(coins, false);
        Game().SwitchState(GameStateName::Win);
    }
};

TEST_F(WinStateTest, TheFirstWinLeavesFiftyCoinsAndOpensTheHandsTab) {
    Boot();
    TapAt({270, 300});
    // The record has to hold 50 after the win, not these 20, which shows that the win itself sets
    // where the first balance ends up.
    Data().AddCoins(20, false);
    Game().SwitchState(GameStateName::Win);
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows("COMPLETED!"));
    EXPECT_FALSE(Shows("BOSS")) << "no boss ended this level";
    Tap("Continue");

    EXPECT_EQ(State(), GameStateName::Loadout);
    RunSeconds(1.3f);
    EXPECT_TRUE(Screen().LoadoutState->_handsPanel->IsActive());
    EXPECT_EQ(Data().HeroExperience, 100);
    // The page has a Play button of its own, so nothing else points the way.
    EXPECT_FALSE(MenuButtons::Instance().playBadge->IsActive());
    EXPECT_TRUE(Shows("Merge crystals at HOME!")) << "the merge tutorial waits on another tab";
    Tap("Play");
    EXPECT_EQ(State(), GameStateName::Loadout) << "the merge tutorial is due, and waits on the home page";
    EXPECT_TRUE(Screen().LoadoutState->_homePanel->IsActive());
    EXPECT_TRUE(MenuTutorial::Running());
    EXPECT_FALSE(Shows("Merge crystals at HOME!"));

    Relaunch();  // The win was saved without waiting for the game to close.
    EXPECT_EQ(Data().Level, 2);
    EXPECT_EQ(Data().Coins, 50);
    EXPECT_EQ(Data().TotalGainedCoins, 50);
}

TEST_F(WinStateTest, WhatCoinGatesPaidIsShownApartFromTheRunsCoinsThatTheNeedleRaises) {
    // The pass with 0 checks that the gate line is hidden when gates paid nothing. Each pass
    // relaunches, so the 140 of the first cannot leak into the second.
    for (const int gates : {140, 0}) {
        SCOPED_TRACE(gates);
        Relaunch();
        BootToMenu(AtLevel(4));
        StartRun();
        // Seven from humans, which count for the run, and what coin gates pay, which goes straight into the balance.
        Data().AddCoins(7, false);
        ScoreManager::Instance().AddCoins(7, false);
        // By the time of the win the balance has grown by 7 + 140 = 147, while the score manager
        // holds 7. The screen must show the 7 and the 140 apart, never the sum.
        Data().AddCoins(gates, false);
        Game().SwitchState(GameStateName::Win);
        RunSeconds(1.5f);
        EXPECT_EQ(Screen().CoinText->text, "7");
        EXPECT_EQ(Screen().GateCoinText->Object().IsActive(), gates > 0);
        if (gates) {
            EXPECT_EQ(Screen().GateCoinText->text, "+140 FROM COIN GATES");
        }
        EXPECT_TRUE(Shows("THE RUN'S EARNINGS BECOME"));
    }
}

TEST_F(WinStateTest, ARunThatEarnedNothingOffersNoMultiplierAndLeavesContinue) {
    BootToMenu(AtLevel(3));
    StartRun();
    Data().AddCoins(140, false);  // Coin gates pay straight in, and the needle never raises them.
    Game().SwitchState(GameStateName::Win);
    RunSeconds(1.5f);
    EXPECT_FALSE(Shows("THE RUN'S EARNINGS BECOME"));
    // Asks for the Hidden state itself, so a button that is still on the screen in some other
    // state fails the test.
    EXPECT_EQ(FindTapTarget("Multiply").state, TapTarget::State::Hidden);
    Tap("Continue");
    EXPECT_EQ(State(), GameStateName::Loadout);
}

TEST_F(WinStateTest, AfterALaterWinEveryReturnToTheMenuPaysExperience) {
    BootToMenu(AtLevel(2));
    WinARun(7);
    Tap("Continue");
    const float perWin = float(WeaponManager::Instance().Experience.laterWin);
    EXPECT_EQ(Data().Coins, 7);
    EXPECT_EQ(Data().HeroExperience, perWin);
    EXPECT_TRUE(Shows("LEVEL 3"));

    // A lost run pays experience too. One win and one loss give twice the amount, while the level
    // stays at 3 because only the win moved it.
    StartRun();
    Game().SwitchState(GameStateName::GameOver);
    Tap("Restart");
    EXPECT_EQ(Data().HeroExperience, 2 * perWin);
    EXPECT_EQ(Data().Level, 3);
}

TEST_F(WinStateTest, AFullExperienceBarUnlocksTheNextHand) {
    BootToMenu(AtLevel(2));
    StartRun();
    // The first hand's socket gets a slider of the test's own, already at 1, so the win finds a
    // full bar without any experience being earned. The hand at index 1 is then the one to unlock.
    HandSocket& socket = *Game().HandSwitchPanel->HandSockets[0];
    socket.progressSlider = CreateObject().Add<Slider>();
    socket.progressSlider->SetValue(1);
    Game().SwitchState(GameStateName::Win);

    EXPECT_EQ(Data().WeaponMaxIndex, 1);
    EXPECT_TRUE(Screen().EnergyRewardContainer->IsActive());
    EXPECT_EQ(Screen().NewHandImage->sprite, Game().HandSwitchPanel->HandSockets[1]->HandSprite) << "the hand it won";
    EXPECT_FALSE(Screen().NextHandParent->IsActive());
}

TEST_F(WinStateTest, TheHomeTabSaysOnceWhyANewHerosSlotsStandBare) {
    const char* notice = "New hero! Its slots take Level 4+ crystals. Open your gifts!";
    BootToMenu(AtLevel(4));
    EXPECT_FALSE(Shows("New hero!"));
    StartRun();
    HandSocket& socket = *Game().HandSwitchPanel->HandSockets[0];
    socket.progressSlider = CreateObject().Add<Slider>();
    socket.progressSlider->SetValue(1);
    Game().SwitchState(GameStateName::Win);
    Game().SwitchState(GameStateName::Loadout);
    MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Home);
    RunFrames();
    EXPECT_TRUE(Shows(notice));
    StartRun();
    Game().SwitchState(GameStateName::Win);
    Game().SwitchState(GameStateName::Loadout);
    MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Home);
    RunFrames();
    // The hero won earlier is still the newest one, so the notice is missing because it was
    // already shown and not because the hero was lost or replaced.
    EXPECT_EQ(Data().WeaponMaxIndex, 1);
    EXPECT_FALSE(Shows("New hero!")) << "it was seen before the last run";
}

TEST_F(WinStateTest, TheNextHandsBadgeShowsHowFullTheNewestHerosBarIs) {
    BootToMenu(AtLevel(2));
    StartRun();
    const HandSocket& first = *Game().HandSwitchPanel->HandSockets[0];
    Data().HeroExperience = 0.4f * float(first.GetFullExpValue());
    // No time is run after this switch, so the badge must have its fill as soon as the state is
    // entered.
    Game().SwitchState(GameStateName::Win);
    EXPECT_TRUE(Screen().NextHandParent->IsActive());
    EXPECT_FLOAT_EQ(Screen().NextHandFill->fill, 0.4f) << "even while the hands tab has not been opened to show it";
}

TEST_F(WinStateTest, TheGateBarFillsInFiveWinsAndItsPopupWaitsForTheHandPopup) {
    BootToMenu(AtLevel(4));
    // Every skin owned, so that no skin's popup comes between at level 4.
    for (const SkinTexture& skin : templates::HandSkins()) Data().UnlockSkin(skin.Name);
    WinARun();
    RunSeconds(1.2f);
    // Level 4 is the fourth of the five wins, and 4 / 5 = 0.8. The next win, at level 5, brings
    // the bar to 1.
    EXPECT_FLOAT_EQ(Screen().NextGateFill->fill, 0.8f);
    EXPECT_FALSE(Screen().GatePopup->IsActive());
    Tap("Continue");

    WinARun();
    // Claims that the hand popup is open without showing one. The gate popup must then stay shut,
    // full bar or not, until OnWinPopupClosed is raised below.
    Screen().handPopUpOpen = true;
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Screen().NextGateFill->fill, 1);
    EXPECT_FALSE(Screen().GatePopup->IsActive());
    EventManager::OnWinPopupClosed.Raise();
    RunSeconds(1);
    EXPECT_TRUE(Screen().GatePopup->IsActive());
    EXPECT_TRUE(Screen().NewGatePopUp.gateName->IsActiveAndEnabled());
    Tap("Close");
    Tap("Continue");

    WinARun();  // Levels 6 to 10 offer no gate, and the badge looks forward to the first pet instead.
    RunSeconds(1.2f);
    EXPECT_TRUE(Screen().NextGateParent->IsActive());
    EXPECT_TRUE(Shows(Game().PetSwitchPanel->PetSockets[0]->PetName));
}

TEST_F(WinStateTest, WhileNoGateIsOnOfferTheBadgeShowsTheNextPet) {
    BootToMenu(AtLevel(10));
    auto& pet = CreateObject().Add<PetSocket>();
    pet.PetName = "Biscuit";
    // The pet lists are replaced by single entries that describe the same pet, so index 0 fits in
    // all of them. Its unlock level, 10, is the level about to be won.
    Game().PetSwitchPanel->PetSockets = {pet};
    Game().PetSwitchPanel->PetUnlockLevels = {10};
    PetManager::Instance().PetSprites = {{.petUpgradeIcons = {Sprite{}}}};
    WinARun();

    EXPECT_EQ(Screen().NextGateTitleName->text, "Next Pet");
    EXPECT_EQ(Screen().NextGateName->text, "Biscuit");
    // The flag is set for a pet as well as for a gate, yet the gate's own popup must stay closed,
    // which the last check confirms after the bars have had their time.
    EXPECT_TRUE(Screen().gateOrPetPopUpOpen);
    RunSeconds(1.2f);
    EXPECT_FALSE(Screen().GatePopup->IsActive());
}

TEST_F(WinStateTest, LeavingBeforeTheBarsAreFullShowsNoPopupInTheMenu) {
    BootToMenu(AtLevel(20));
    WinARun();
    // Read before any time has run, so the bar has not filled yet. Leaving at this point cuts the
    // filling short, and the two seconds below give a popup left pending the chance to appear in
    // the menu.
    EXPECT_FLOAT_EQ(Screen().NextSkinFill->fill, 0.75f);
    Screen().GoLoadout();
    RunSeconds(2);
    EXPECT_FALSE(Screen().GatePopup->IsActive());
    EXPECT_FALSE(Game().PopupActive);
}

TEST_F(WinStateTest, TheWayBackNeedsANetworkFromLevelSix) {
    BootToMenu(AtLevel(6));
    WinARun();
    App::SetOnline(false);
    Tap("Continue");
    EXPECT_EQ(State(), GameStateName::Win);

    App::SetOnline(true);
    // Retry is tapped once the network is back, and Continue a second time. Ending at level 7
    // shows that the refused first tap did not advance the level as well.
    Tap("Retry");
    Tap("Continue");
    EXPECT_EQ(Data().Level, 7);
}

TEST_F(WinStateTest, WaitingForTheLeaderboardAdvancesOneLevelHoweverOftenThePlayerTaps) {
    BootToMenu(AtLevel(3));
    LeaderboardManager& board = LeaderboardManager::Instance();
    board.LeaderboardShowLevel = 3;
    // The player's level equals the show level, so leaving this win has to wait for the
    // leaderboard. Its canvas is an inactive object, which keeps the wait going until the test
    // turns it on.
    board.LeaderboardCanvas = CreateObject().SetActive(false);
    WinARun();
    Screen().GoLoadout();
    // The second call comes while the first is still waiting. If both counted, the level would end
    // at 5 instead of 4.
    Screen().GoLoadout();
    EXPECT_EQ(State(), GameStateName::Win);

    board.LeaderboardCanvas->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_EQ(Data().Level, 4);
}

TEST_F(WinStateTest, AWinIsKeptWhenTheGameClosesOnItsScreen) {
    BootToMenu(AtLevel(3));
    WinARun(7);
    RunSeconds(1.5f);
    // Continue was never tapped, so the level, coins and experience read below must have been
    // stored without it.
    Reboot();

    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_TRUE(Shows("LEVEL 4"));
    EXPECT_EQ(Data().Level, 4);
    EXPECT_EQ(Data().Coins, 7) << "the offer that was never claimed pays nothing";
    EXPECT_EQ(Data().TotalGainedCoins, 7);
    EXPECT_EQ(Data().HeroExperience, WeaponManager::Instance().Experience.laterWin);
}

TEST_F(WinStateTest, AWinKeptOnAPauseIsNotCountedAgainByContinue) {
    BootToMenu(AtLevel(3));
    WinARun(7);
    RunSeconds(1.5f);
    // Pausing may store the win while its screen is still open, and Continue then finishes the
    // same win. Counted twice it would give level 5, 14 gained coins and double experience. The
    // reboot at the end checks the stored record as well.
    runtime->SetPaused(true);
    runtime->SetPaused(false);
    Tap("Continue");

    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_EQ(Data().Level, 4);
    EXPECT_EQ(Data().TotalGainedCoins, 7);
    EXPECT_EQ(Data().HeroExperience, WeaponManager::Instance().Experience.laterWin);
    Reboot();
    EXPECT_EQ(Data().Level, 4);
}

TEST_F(WinStateTest, AWonCityBattleShowsItsNumberAndReloadsTheCity) {
    GameData record = AtLevel(3);
    record.SpawnedSquareCount = 6;
    BootToMenu(record);
    // An empty scene under the city's index gives LoadIdle something to load without building a
    // city.
    Scenes::Register(GameManager::CitySceneIndex, [](Scene&) {});
    Game().LoadIdle(false);
    RunFrames(3);

    Game().SwitchState(GameStateName::Win);
    RunSeconds(1.5f);
    EXPECT_EQ(Screen().SpecialLevelCompleteText->text, "LEVEL 3\nSPECIAL MISSION COMPLETED");
    EXPECT_TRUE(Shows("SPECIAL MISSION COMPLETED"));
    Tap("Continue");
    RunSeconds(0.2f);
    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_TRUE(Game().IsIdleScene && Scenes::IsLoaded(GameManager::CitySceneIndex));
    // A city battle does not use up a level: the player stays at 3, where an ordinary win would
    // have led to 4.
    EXPECT_EQ(Data().Level, 3);
}

TEST_F(WinStateTest, NextLevelRunsOnWithoutTheMenu) {
    BootToMenu(AtLevel(2));
    WinARun();
    RunSeconds(1);
    Screen().NextLevel();
    RunSeconds(2);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    EXPECT_EQ(LevelManager::Instance().CurrentLevelData()->Level, 3);
    EXPECT_FALSE(LevelManager::Instance().LevelPassed);
    // Nothing was tapped after NextLevel, so a player this far down the road shows that the new
    // run started by itself.
    EXPECT_GT(Game().Player->Position().z, 2);
}

}  // namespace

TEST_F(WinStateTest, AFingerHeldSinceTheRunDoesNotKeepTheUnlockPopupForTheTapOnContinue) {
    BootToMenu(AtLevel(4));  // whose win fills the skin bar
    ClearTheMenu();
    Tap("HomeTab");
    StartRun();
    // A raw press with no release, so the finger is still down when the win screen appears. It is
    // lifted only after the popup has been checked, and before the taps on Close and Continue.
    Input::FeedPointerButton({270, 800}, true);  // steering over the finish
    RunFrames(2);
    Game().SwitchState(GameStateName::Win);
    RunSeconds(2);
    EXPECT_TRUE(Game().PopupActive) << "the popup waits for no lift of a finger that pressed nothing on the screen";
    Input::FeedPointerButton({270, 800}, false);
    RunFrames(3);
    Tap("Close");
    RunSeconds(1.2f);
    Tap("Continue");
    EXPECT_EQ(State(), GameStateName::Loadout);
}
