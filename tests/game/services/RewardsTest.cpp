/*
 * Follows rewards from the tap that asks for them to the amount that is paid, with videos watched
 * to the end, closed early or replaced by tickets. A bare counting button covers the rules that
 * rewarded buttons share, and the menu's own offers then show the same rules at work on energy,
 * chest level and hands. The win screen's multiplier is checked against the angle of its needle.
 * The unlock popups are opened by kind through MergeManager and checked for layout, for what they
 * hand out and for what they leave behind.
 */
#include "content/screens/RewardedButton.h"
#include "content/templates/heroes/HandSkins.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/motion/AutoRotate.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/player/Player.h"
#include "game/services/energy/EnergyManager.h"
#include "game/services/popups/CrystalPopup.h"
#include "game/services/rewards/MultiplyScoreRewardedButton.h"
#include "support/ServicesTest.h"

using namespace engine;
using testing::FieldsAre, testing::ElementsAre, testing::SizeIs;

namespace {

// Counts its payments and hands out nothing, so that a reward paid twice shows up as clearly as
// one not paid at all.
struct CountingButton : RewardedButton {
    int paid = 0;

    void RewardPlayer() override { ++paid; }
};

class RewardedButtonTest : public ServicesTest {
protected:
    static CountingButton& AddButton(const Function<void(CountingButton&)>& tune) {
        // The settings are applied while the screen is being built, so the button has them before
        // a test sees it. The high sort order puts the screen in front of the menu, where taps can
        // reach it.
        return *CreateObject("Screen", [&](SceneObject& root) {
                    tune(screens::AddRewardedButton<CountingButton>(kit::Screen(root, {.sortOrder = 100}), "Prize", {},
                                                                    {"GET", "prize"}));
                }).GetInChildren<CountingButton>();
    }
};

TEST_F(RewardedButtonTest, PaysOnceForEnoughWholeVideosOrTickets) {
    BootToMenu();
    // The text names the video that is up next, not the number already seen: it starts at (1/3)
    // and stays there when the first video is closed early.
    CountingButton& button = AddButton([](CountingButton& button) { button._minRequiredAd = 3; });
    Tap("Prize");
    Tap("Close");
    EXPECT_EQ(button._text->text, "GET (1/3)");
    Tap("Prize");
    WatchOut();
    EXPECT_EQ(button._text->text, "GET (2/3)");

    // A ticket stands in for one video, not for the whole prize. It brings the count to two of
    // three, so nothing is paid yet.
    SkipItManager::Instance().AddCurrency(1);
    Tap("Prize");
    EXPECT_FALSE(AdService().Showing());
    EXPECT_EQ(SkipItManager::Instance().Amount(), 0);
    EXPECT_THAT(Sent("sink SkipIt 1 Rewarded Video/prize"), SizeIs(1));
    EXPECT_EQ(button.paid, 0);

    Tap("Prize");
    WatchOut();
    EXPECT_EQ(button.paid, 1);
    // After the payment the count starts over, so the same button can be earned again.
    EXPECT_EQ(button._text->text, "GET (1/3)");
}

TEST_F(RewardedButtonTest, WithoutAVideoOnlyATicketMakesItUsable) {
    // Offline before the boot, so that no video can be ready when the buttons appear.
    App::SetOnline(false);
    BootToMenu();
    SkipItManager::Instance().AddCurrency(1);
    CountingButton& plain = AddButton([](CountingButton&) {});
    CountingButton& disabled = AddButton([](CountingButton& button) { button.SetDisabled(true); });
    CountingButton& videoOnly = AddButton([](CountingButton& button) { button._dontUseSkipit = true; });
    // Gathers what the player sees and whether a tap is taken, so that one check catches a text,
    // an icon and a state that do not belong together.
    const auto face = [](const CountingButton& button) {
        return std::tuple(button._text->text, button._icon->sprite, button._rewardedAdButton->interactable);
    };
    EXPECT_THAT(face(plain), FieldsAre("GET", Ads().SkipItSprite(), true));
    // Disabling takes away the tap but not the look: the ticket face stays.
    EXPECT_THAT(face(disabled), FieldsAre("GET", Ads().SkipItSprite(), false));
    // This button may not use the ticket, so it has to keep waiting for a video although one
    // ticket is at hand.
    EXPECT_THAT(face(videoOnly), FieldsAre("Loading", Ads().LoadingSprite(), false));

    App::SetOnline(true);
    RunSeconds(2.2f);
    EXPECT_THAT(face(videoOnly), FieldsAre("GET", Ads().VideoSprite(), true));
    // The icon is shared by the loading sign and the video sign. Any turn left over from loading
    // would leave the video sign crooked.
    EXPECT_THAT(videoOnly._icon->Object().LocalAngles(), IsNear({}));

    // Spent behind the button's back. The button has to notice within a frame, or it would go on
    // offering a ticket that is gone.
    SkipItManager::Instance().SpendCurrency(1);
    RunFrames(1);
    EXPECT_THAT(face(plain), FieldsAre("GET", Ads().VideoSprite(), true)) << "the last ticket went elsewhere";
}

TEST_F(RewardedButtonTest, EachOfferOfTheMenuPaysOnlyForAWholeVideoAndThenLetsThePlayerOn) {
    const struct {
        const char *opener, *button;
        // Reads the quantity that the offer raises, so that one loop can compare before and after
        // for energy, chest level and hands alike.
        int (*amount)();
        int reward;
    } offers[] = {
        {"Play", "Refill", [] { return EnergyManager::Instance().CurrentEnergy(); }, 2},
        {"TierUp", "TakeTierUp", [] { return MergeManager::Instance().ChestLevel(); }, 1},
        {"DoubleHand", "TakeDoubleHand", [] { return Game().Player->WeaponCount(); }, 1},
    };
    GameData record = AtLevel(7);
    record.WeaponMaxIndex = 4;
    // Without energy, Play opens the refill offer and starts no run.
    SaveStore::Save(EnergyManager::EnergySaveKey, 0);
    BootToMenu(record);

    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.button);
        const int before = offer.amount();
        Tap(offer.opener);
        Tap(offer.button);
        // This closes the video and not the offer behind it, which is why the same button can be
        // tapped again below without opening the offer anew.
        Tap("Close");
        EXPECT_EQ(offer.amount(), before);

        Tap(offer.button);
        WatchOut();
        RunSeconds(0.6f);
        EXPECT_EQ(offer.amount(), before + offer.reward);
        EXPECT_EQ(FindTapTarget(offer.button).state, TapTarget::State::Hidden);
        // The double hand popup stops game time while it is open, so a reward that closed it
        // without starting time again would freeze the menu.
        EXPECT_EQ(Time::Scale(), 1);
    }
    StartRun();
    EXPECT_EQ(Game().Player->WeaponCount(), 2);
}

class MultiplierTest : public ServicesTest {
protected:
    /// Wins with a needle that stands still.
    MultiplyScoreRewardedButton& Win(int level, int coins) {
        BootToMenu(AtLevel(level));
        StartRun();
        // The coins go both to the saved record and to the score of this run, because the offer
        // multiplies what the run brought while the record holds the total.
        Data().AddCoins(coins, false);
        ScoreManager::Instance().AddCoins(coins, false);
        DiamondManager::Instance().AddCurrency(1);
        Game().SwitchState(GameStateName::Win);
        MultiplyScoreRewardedButton& offer = *FindFirst<MultiplyScoreRewardedButton>();
        // Stopped so that a test can set the angle by hand and find it unchanged when it taps.
        offer._handle->Get<AutoRotate>()->SetEnabled(false);
        RunSeconds(1.5f);
        return offer;
    }
};

TEST_F(MultiplierTest, PaysWhatTheNeedleShowedAndGoesOnToTheMenu) {
    MultiplyScoreRewardedButton& offer = Win(2, 7);
    // Seven coins are worth 21 up to 10 degrees from upright, 14 up to 36 degrees and 10 beyond,
    // where 7 * 1.5 = 10.5 loses its fraction. The side does not matter: 349.9 is a lean of 10.1
    // degrees to the other side. The last case leaves the needle in the x3 zone, which is what the
    // tap below is paid by.
    const std::pair<float, const char*> cases[] = {
        {35.9f, "14"}, {36.1f, "10"}, {349.9f, "14"}, {-50, "10"}, {9.9f, "21"}};
    for (const auto& [degrees, total] : cases) {
        offer._handle->SetLocalAngles({0, 0, degrees});
        RunFrames();
        EXPECT_EQ(offer._coinText->text, total) << degrees;
    }
    Tap("Multiply");
    WatchOut();
    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_EQ(Data().Level, 3);
    EXPECT_EQ(Data().Coins, 21);
    // Diamonds are multiplied along with the coins: the one from the run becomes three.
    EXPECT_EQ(DiamondManager::Instance().Amount(), 3);
}

TEST_F(MultiplierTest, AQuickOrASlowTapIsPaidWhatTheNeedleShowedWhenTheFingerCameDown) {
    // The tap lands on the first frame that draws the needle in the x2 zone, when the totals used to lag a frame
    // behind.
    for (const float holdSeconds : {0.0f, 0.5f}) {
        SCOPED_TRACE(fmt::format("held for {} s", holdSeconds));
        MultiplyScoreRewardedButton& offer = Win(3, 36);
        offer._handle->Get<AutoRotate>()->SetEnabled(true);
        const auto inTheX2Zone = [&] {
            // Angles are folded to the distance from upright, so that 350 counts as 10 and both
            // sides share the same zone limits.
            const float angle = offer._handle->LocalAngles().z, lean = angle > 180 ? 360 - angle : angle;
            return lean >= MultiplyScoreRewardedButton::Zones[0].degrees &&
                   lean < MultiplyScoreRewardedButton::Zones[1].degrees;
        };
        // Waiting to be outside first makes the next wait end on the very frame that enters the
        // zone. A needle that was already inside could be anywhere in it.
        ASSERT_TRUE(RunUntil([&] { return !inTheX2Zone(); }, 3));
        ASSERT_TRUE(RunUntil(inTheX2Zone, 3));
        ASSERT_EQ(offer._coinText->text, "72") << "the totals beside the needle are the zone it is drawn in";

        // Looked up before the press, so that nothing stands between the frame just checked and
        // the finger coming down.
        const Vec2 claim = FindTapTarget("Multiply").screenPoint;
        Input::FeedPointerButton(claim, true);
        // The needle swings on while the finger is held, yet the payment has to stay at twice 36,
        // which was shown at the press.
        if (holdSeconds > 0) RunSeconds(holdSeconds);
        Input::FeedPointerButton(claim, false);
        RunFrames(2);
        WatchOut();
        EXPECT_EQ(Data().Coins, 72);
        runtime->Quit();
        Relaunch();
    }
}

TEST_F(MultiplierTest, CountsTheFirstWinsBonusAndLeavesAWayOnWhenTheVideoIsClosed) {
    // A first win adds 30 to the 20 coins, and the needle stands in the x3 zone: 3 * 50 = 150.
    // Closing the video gives up the multiplier only, so Continue still pays the 50.
    EXPECT_EQ(Win(1, 20)._coinText->text, "150");
    Tap("Multiply");
    Tap("Close");
    Tap("Continue");
    EXPECT_EQ(State(), GameStateName::Loadout);
    EXPECT_EQ(Data().Coins, 50);
}

class UnlockPopupTest : public ServicesTest {
protected:
    static CrystalPopup& Popup() { return *MergeManager::Instance().CrystalPopup(); }

    void Open(std::string_view kind) {
        Popup().ShowPopup(kind);
        // Long enough for the popup to reach full size, without which sizes and tap points would
        // be those of a popup still growing.
        RunSeconds(0.6f);
    }
};

/// How far the button's lower edge lies above the tab bar, in screen pixels.
float HeightOverTheTabBar(std::string_view button) {
    const UiRect& bar = *GameManager::Instance().MenuButtons->Get<UiRect>();
    const UiRect& rect = *FindObject(button)->Get<UiRect>();
    // Screen y grows upwards, so this runs from the bar's upper edge to the button's lower one. A
    // negative result means that they overlap.
    return rect.LocalToScreen(rect.LocalRect().min).y - bar.LocalToScreen(bar.LocalRect().max).y;
}

TEST_F(UnlockPopupTest, MainButtonsOfPopupsLieAFingerClearOfTheTabBar) {
    SaveStore::Save(EnergyManager::EnergySaveKey, 0);
    GameData record = AtLevel(7);
    record.WeaponMaxIndex = 4;
    BootToMenu(record);
    const struct {
        const char *opener, *button;
    } popups[] = {{"crystal", "Close"}, {"crystal", "ClaimGifts"}, {"skin", "ClaimSkin"},
                  {"Play", "Refill"},   {"TierUp", "TakeTierUp"},  {"DoubleHand", "TakeDoubleHand"}};
    // A phone, a taller phone and a 4:3 tablet. The size changes while the game runs, and the
    // frames after it let the layout settle.
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        Screen::SetSize(size);
        RunFrames(2);
        for (const auto& popup : popups) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", size.x, size.y, popup.button));
            // Lower-case openers are kinds for the unlock popup, which is opened by a call. The
            // others are names of menu controls and are tapped.
            const bool unlock = std::islower(popup.opener[0]);
            if (unlock) {
                Open(popup.opener);
            } else {
                Tap(popup.opener);
            }
            ASSERT_EQ(FindTapTarget(popup.button).state, TapTarget::State::Reachable);
            constexpr float Finger = 48;
            // The finger's 48 is in canvas units while the height is in pixels, so it is scaled.
            // At a factor of 1.5 the button has to lie 72 pixels clear.
            EXPECT_GE(HeightOverTheTabBar(popup.button), Finger * Canvas::Of(*Game().MenuButtons)->ScaleFactor());
            if (unlock) {
                Popup().HidePopup();
                RunSeconds(0.6f);
            } else {
                Tap("Close");
            }
        }
    }
}

TEST_F(UnlockPopupTest, ShowsTheNewCrystalAndGivesItBackWithThreeGiftsForAVideo) {
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 4);
    BootToMenu();
    Open("crystal");
    // Opened twice on purpose: the second opening has to clear away the first crystal, so that the
    // container holds just one.
    Open("crystal");
    const auto crystal = Popup().LastChest();
    EXPECT_EQ(crystal->Level(), 5);
    EXPECT_THAT(Popup()._crystalContainer->GetAllInChildren<Chest>(), ElementsAre(crystal));
    EXPECT_THAT(crystal->Object().LocalScale(), IsNear(Vec3(1)));

    Tap("ClaimGifts");
    WatchOut();
    RunSeconds(1);
    EXPECT_EQ(Data().Gifts.Count(), 3);
    // Popup, flag and crystal have to go together. A flag left set would make the game believe
    // that a popup is still open.
    EXPECT_FALSE(Shows("NEW CRYSTAL") || Game().PopupActive || crystal->Object().IsActiveSelf());
    EXPECT_TRUE(Shows("AWESOME!"));
    // The praise outlasts the popup for a moment and then has to switch itself off.
    RunSeconds(2);
    EXPECT_FALSE(Popup()._textParticles[0]->IsActive());

    // In this mode a request for an unlock popup is ignored.
    CpiManager::Instance().CpiModeActive = true;
    Open("tier");
    EXPECT_FALSE(Shows("NEW TIER"));
}

TEST_F(UnlockPopupTest, ASkinPassedOverOrWonMakesWayForTheNext) {
    BootToMenu();
    CustomizeManager& skins = CustomizeManager::Instance();
    const auto& all = templates::HandSkins();
    // The test walks over the first three skins, so a shorter list would make the indices below
    // invalid.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(skins.CurrentSkin()->Name, all[0].Name);
    Open("skin");
    Tap("Close");
    TapAt(FindTapTarget("Close").screenPoint);  // On it again while it shrinks away, which lets the tap through.
    // Two taps on Close pass over one skin only. Had the second one counted, the third skin would
    // be up.
    EXPECT_EQ(skins.CurrentSkin()->Name, all[1].Name);

    Open("skin");
    Tap("ClaimSkin");
    WatchOut();
    // The skin passed over is not unlocked; only the one paid for with a video is.
    EXPECT_THAT(Data().UnlockedSkins, ElementsAre(all[1].Name));
    EXPECT_EQ(skins.CurrentSkin()->Name, all[2].Name);

    // With every skin unlocked there is no current one. The popup still has to open, take its
    // video and close again without a skin to give.
    for (const SkinTexture& skin : all) Data().UnlockSkin(skin.Name);
    EXPECT_EQ(skins.CurrentSkin(), nullptr);
    Open("skin");
    Tap("ClaimSkin");
    WatchOut();
    EXPECT_FALSE(Game().PopupActive);
    EXPECT_EQ(Data().SkinIndex, 1);
}

}  // namespace
