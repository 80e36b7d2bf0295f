/*
 * Runs the popup queue of the booted menu: a test puts its own list into PopUpManager, calls
 * CheckForPopUp and steps game time to see which popup objects become active. Popups open one
 * after another, each once the one before it is hidden, so the tests drive the queue by hiding or
 * tapping and then letting time run. Two other ways into the queue are covered as well: the launch
 * itself, and the return from a run. The last tests follow the tier-up and the double hand from
 * their offers to what they change in the game and in the saved preferences.
 */
#include "content/kit/Interface.h"
#include "engine/ui/Image.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/offers/DoubleHandManager.h"
#include "game/services/popups/PopUpManager.h"
#include "game/services/popups/TierUpPopup.h"

#include "support/GameTest.h"

using namespace engine;

namespace {

// A condition that refuses each time, hung on a popup entry to show that the queue passes over a
// popup whose condition says no.
struct Refusal : Component, IPopup {
    bool CanShown() override { return false; }
};

class MenuPopupsTest : public GameTest {
protected:
    static PopUpManager& Queue() { return PopUpManager::Instance(); }
    static int Hands() { return Game().Player->WeaponCount(); }

    /// The IDs of the popups in the order they open, each closed as soon as it has.
    std::string Shown(List<Popup> popups) {
        // Each entry gets a real popup object before the queue sees the list. The local list keeps
        // the same objects, so the loop below can tell which one is open by its ID.
        for (Popup& popup : popups) popup.PopupGameobject = kit::Popup(Game().MainUiCanvas->Object(), popup.ID).root;
        Queue()._popups = popups;
        Queue().CheckForPopUp();

        std::string shown;
        // Ends at the first moment when no popup is active. The next one therefore has to open
        // within the 0.6 s run after each hide, or the string stops short and the check after the
        // loop fails.
        while (const Popup* open = popups.Find([](const Popup& each) { return each.PopupGameobject->IsActive(); })) {
            shown += open->ID;
            EXPECT_FALSE(Queue().PopUpCheckOver());
            Game().HidePopup(open->PopupGameobject);
            RunSeconds(0.6f);
        }
        EXPECT_TRUE(Queue().PopUpCheckOver() && !Queue().OnSequence());
        return shown;
    }
};

TEST_F(MenuPopupsTest, TheQueueTakesWhatIsDueUpToItsCap) {
    BootToMenu(AtLevel(7));
    SceneObject& refusal = CreateObject().Add<Refusal>().Object();

    // At level 7 the entry b is due because 3 + 2 * 2 = 7, while a comes at 6 and 9. The entry c
    // starts only at 9, and d starts at exactly 7.
    EXPECT_EQ(Shown({{"a", 3, 3}, {"b", 3, 2}, {"c", 9, 2}, {"d", 7}}), "bd");
    // The cap is two. The flagged A keeps its place although a plain entry opens before it, and c
    // finds no room left.
    EXPECT_EQ(Shown({{"A", 7, 0, true}, {"b", 7}, {"c", 7}}), "bA");
    // Flagged entries may exceed the cap: all three open, and the plain a is dropped.
    EXPECT_EQ(Shown({{"a", 7}, {"B", 7, 0, true}, {"C", 7, 0, true}, {"D", 7, 0, true}}), "BCD");
    // A refused entry uses up no place, so b and c fill the two and only d is left over.
    EXPECT_EQ(Shown({{"a", 7, 0, false, {}, refusal}, {"b", 7}, {"c", 7}, {"d", 7}}), "bc");
    // An entry without a repeat is due at its own level alone and is not made up for at a later
    // one.
    EXPECT_EQ(Shown({{"a", 6}}), "");
}

TEST_F(MenuPopupsTest, ASecondTapOnAClosingPopupDoesNotSkipTheNext) {
    GameData record = AtLevel(7);
    record.WeaponMaxIndex = 3;
    BootToMenu(record);
    // Both objects are fetched before the list is replaced, since the indices mean something else
    // afterwards.
    const Ref<SceneObject> tierUp = Queue()._popups[0].PopupGameobject, doubleHand = Queue()._popups[1].PopupGameobject;
    Queue()._popups = {{"", 7, 0, false, doubleHand}, {"", 7, 0, false, tierUp}};
    Queue().CheckForPopUp();
    RunSeconds(0.6f);

    Tap("Close");
    // Goes straight to the point, because the button is already shrinking away with its popup.
    // Were this tap taken as a second close, the queue would step past the tier-up without its
    // having been seen.
    TapAt(FindTapTarget("Close").screenPoint);
    RunSeconds(1);
    EXPECT_TRUE(tierUp->IsActive());
}

TEST_F(MenuPopupsTest, ARunThatStartsBetweenTwoPopupsEndsTheQueue) {
    BootToMenu(AtLevel(7));
    const Ref<SceneObject> first = Queue()._popups[0].PopupGameobject, second = Queue()._popups[1].PopupGameobject;
    Queue()._popups = {{"", 7, 0, false, first}, {"", 7, 0, false, second}};
    // A long gap between popups leaves time to tap Play before the second one would cover it.
    Queue()._popupDelay = 2;
    Queue().CheckForPopUp();
    Tap("Close");
    Tap("Play");
    RunSeconds(2);
    EXPECT_FALSE(second->IsActive());
    // The queue has to count as finished and not merely as paused, or whatever waits for its end
    // would wait on through the run.
    EXPECT_TRUE(Queue().PopUpCheckOver());
}

TEST_F(MenuPopupsTest, AClosingPopupLetsTheNextTapThrough) {
    BootToMenu(AtLevel(3));
    ClearTheMenu();
    // Taken while the menu is clear, so that the later tap can go to the bare point without asking
    // whether Play can be reached.
    const Vec2 play = FindTapTarget("Play").screenPoint;
    Tap("Settings");
    Tap("Close");
    // Well short of the 0.6 s that other tests allow for a close, so the popup is still on its way
    // out when the tap falls.
    RunSeconds(0.15f);
    TapAt(play);
    EXPECT_EQ(State(), GameStateName::GameInProgress) << "a tap 0.2 s after Close reaches Play";
}

TEST_F(MenuPopupsTest, ATapBesideTheSettingsClosesThemButNotBesideAnOffer) {
    GameData record = AtLevel(7);
    record.WeaponMaxIndex = 3;
    BootToMenu(record);
    const Vec2 beside{270, 100};
    const Ref<SceneObject> tierUp = Queue()._popups[0].PopupGameobject;
    Queue()._popups = {{"", 7, 0, false, tierUp}};
    Queue().CheckForPopUp();
    RunSeconds(0.6f);
    TapAt(beside);
    RunSeconds(0.6f);
    EXPECT_TRUE(tierUp->IsActive()) << "an offer is closed on purpose or not at all";
    Tap("Close");
    RunSeconds(0.6f);

    Tap("Settings");
    EXPECT_TRUE(Shows("SETTINGS"));
    TapAt(beside);
    RunSeconds(0.6f);
    EXPECT_FALSE(Shows("SETTINGS"));
    EXPECT_EQ(State(), GameStateName::Loadout) << "the tap went no further";
}

TEST_F(MenuPopupsTest, AnOfferDueUnderAFingerWaitsForItsTapToLand) {
    BootToMenu(AtLevel(7));
    ClearTheMenu();
    const Ref<SceneObject> offer = Queue()._popups[1].PopupGameobject;
    Queue()._popups = {{"", 7, 0, false, offer}};
    // The finger goes down a frame before the queue is asked, so the queue meets a press that is
    // already under way. The full second is longer than an opening takes, which makes the offer's
    // absence a real wait and not a slow start.
    const auto pressAndOffer = [&](Vec2 finger) {
        Input::FeedPointerButton(finger, true);
        RunFrames();
        Queue().CheckForPopUp();
        RunSeconds(1);
        EXPECT_FALSE(offer->IsActive()) << "while the finger is down";
        Input::FeedPointerButton(finger, false);
        RunFrames(2);
    };

    // A point on the board, where letting go starts nothing, so the offer may open straight after.
    pressAndOffer(Screen::Size() * Vec2(0.5f, 0.6f));
    EXPECT_TRUE(offer->IsActive()) << "once a finger that held the board is up";
    Game().HidePopup(offer);
    RunSeconds(1);

    // Here the release starts a run. The waiting offer must give way for good and not turn up over
    // the game.
    pressAndOffer(FindTapTarget("Play").screenPoint);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    RunSeconds(1);
    EXPECT_FALSE(offer->IsActive());
    EXPECT_TRUE(Queue().PopUpCheckOver());
}

TEST_F(MenuPopupsTest, OffersComeOnceForEachLevelReachedAndNotAfterALossOrARestart) {
    BootToMenu(AtLevel(8));
    EXPECT_TRUE(Queue()._popups[1].PopupGameobject->IsActive());
    Reboot();
    EXPECT_FALSE(Queue()._popups[1].PopupGameobject->IsActive()) << "not again on each launch";
    EXPECT_TRUE(Queue().PopUpCheckOver()) << "for those that wait for the queue";

    const Ref<SceneObject> doubleHand = Queue()._popups[1].PopupGameobject;
    const auto loseAtLevel = [&](int level) {
        StartRun();
        // Set during the run, so that the return to the menu finds the level under test. A loss at
        // 8 repeats a level whose offer has been seen, while 17 is 8 + 9 and so due again.
        Data().Level = level;
        Game().SwitchState(GameStateName::GameOver);
        Tap("Restart");
        RunSeconds(1);
    };
    loseAtLevel(8);
    EXPECT_FALSE(doubleHand->IsActive());
    loseAtLevel(17);
    EXPECT_TRUE(doubleHand->IsActive()) << "due again nine levels on";
}

TEST_F(MenuPopupsTest, ALaunchsFirstOfferStandsWholeOverTheMenusFirstFrameAndLaterOnesGrowIn) {
    // Grown in over the menu's first frames, it left the menu looking ready for a tap that it then took.
    BootToMenu(AtLevel(8));
    const Ref<SceneObject> doubleHand = Queue()._popups[1].PopupGameobject;
    ASSERT_TRUE(doubleHand->IsActive());
    // No time is run after the boot, so this is the state of the first frame: the window at full
    // size and the shade behind it already dark.
    EXPECT_FLOAT_EQ(doubleHand->Child(1).LocalScale().x, 1);
    EXPECT_GT(doubleHand->Child(0).Get<Image>()->color.a, 0.5f);

    Game().HidePopup(doubleHand);
    RunSeconds(1);
    StartRun();
    Data().Level = 17;
    Game().SwitchState(GameStateName::GameOver);
    Tap("Restart");
    // Steps one frame at a time to catch the popup as it becomes active. A fixed wait would find
    // it fully grown and miss the small scale checked below. The limit of 120 frames keeps a popup
    // that never comes from hanging the test.
    for (int frame = 0; frame < 120 && !doubleHand->IsActive(); ++frame) RunFrames(1);
    ASSERT_TRUE(doubleHand->IsActive());
    EXPECT_LT(doubleHand->Child(1).LocalScale().x, 0.5f) << "on a return from a run it grows in";
}

TEST_F(MenuPopupsTest, TheTierUpIsOfferedWhilePurchasesLagMoreThanThreeLevels) {
    GameData record = AtLevel(7);
    record.WeaponMaxIndex = 4;
    BootToMenu(record);
    const int needed = WeaponManager::Instance().FinalWeaponSlots()[0]->MinLevel;
    ASSERT_GT(needed, 4);
    // One purchase short of the next level, at 16 purchases a level. With needed = 10 this is 95
    // purchases and chest level 6, four behind, so the offer stands. Taking it gives level 7,
    // which is three behind, and the button goes. The assertion above keeps the count from falling
    // below zero.
    Data().TotalPurchasedChest = 16 * (needed - 4) - 1;
    // One ticket, with which the offer can be paid for without a video.
    Data().SkipIt = 1;
    Reboot();

    Tap("TierUp");
    Tap("TakeTierUp");
    EXPECT_EQ(TierUpPopup::ChestLevel(), needed - 3);
    EXPECT_EQ(FindTapTarget("TierUp").state, TapTarget::State::Hidden);
}

TEST_F(MenuPopupsTest, TheDoubleHandRunsByTheWallClockAcrossARestart) {
    BootToMenu(AtLevel(7));
    Tap("DoubleHand");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Close");
    EXPECT_EQ(Time::Scale(), 1);

    Tap("DoubleHand");
    Tap("TakeDoubleHand");
    ASSERT_TRUE(RunUntil([] { return Hands() == 2; }, 10));
    EXPECT_EQ(Time::Scale(), 1);
    // The end is stored as a wall clock time, to the minute and with the day first. That is why it
    // can outlast a restart.
    EXPECT_EQ(Prefs::GetString(DoubleHandManager::_dateKey), "01.01.2027 09:05");

    // Two minutes into the offer, leaving three. The text may already have dropped below 03:00 by
    // the time it is read, so both forms pass.
    options.clock = DateTime::Parse("2027-01-01T09:02:00");
    Reboot();
    EXPECT_TRUE(Shows("02:5") || Shows("03:00"));
    StartRun();
    // Moves the clock from 09:02 to the stored end at 09:05 in the middle of a run. The second
    // hand goes only on the return to the menu.
    Clock::Shift(180);
    RunFrames(2);
    EXPECT_EQ(Hands(), 2) << "a run keeps its hands";
    Game().SwitchState(GameStateName::Loadout);
    EXPECT_EQ(Hands(), 1);
}

TEST_F(MenuPopupsTest, OnlyAReadableEndInTheFutureKeepsTheDoubleHandOfferAway) {
    // Besides a future and a past end there are two that cannot be read: a day that February does
    // not have, and a date with the month first and slashes. Both count as no running offer.
    const std::pair<const char*, bool> cases[] = {{"31.12.2027 23:59", true},
                                                  {"31.12.2025 23:59", false},
                                                  {"31.02.2028 10:00", false},
                                                  {"12/31/2027 23:59", false}};
    for (const auto& [end, running] : cases) {
        Relaunch();
        // Written before the boot, which is when the stored end decides on the hands and on the
        // offer.
        Prefs::SetString(DoubleHandManager::_dateKey, end);
        BootToMenu(AtLevel(8));
        EXPECT_EQ(Hands(), running ? 2 : 1) << end;
        EXPECT_EQ(Queue().OnSequence(), !running) << end;
    }
}

}  // namespace
