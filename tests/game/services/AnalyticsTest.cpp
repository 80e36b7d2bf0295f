/*
 * Sends game events through the analytics hub and reads what arrives at the local services, as log
 * lines or as attribution tokens. Around that it checks the remote values that shift gate levels
 * and ad limits, and the reminders planned for the coming days. Services and settings are prepared
 * before BootToMenu, since the launch reads them, and Sent picks out the log lines that contain a
 * given text.
 */
#include <set>

#include "engine/services/local/LocalNotifications.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/panels/GateSwitchPanel.h"
#include "game/pets/PetManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/MmpManager.h"
#include "support/ServicesTest.h"

using namespace engine;
using testing::ContainsRegex, testing::MatchesRegex, testing::AnyOf, testing::ElementsAre, testing::EndsWith,
    testing::HasSubstr, testing::IsEmpty, testing::SizeIs, testing::StartsWith;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    static AnalyticsManager& Hub() { return AnalyticsManager::Instance(); }
    static std::vector<std::string> Tokens() { return Use<LocalAttribution>().trackedTokens; }

    // Copies the levels in panel order, so the list can still be compared after an update has
    // changed the gates.
    static std::vector<int> GateLevels() {
        std::vector<int> levels;
        for (const UnlockableGates& gate : Game().GateSwitchPanel->Gates) levels.push_back(gate.MinLevel);
        return levels;
    }
};

TEST_F(AnalyticsTest, AWatchedVideoIsReportedToEveryServiceAndNoSecretIs) {
    Setting{"advertising", "key"}.Set("secret");
    Setting{"attribution", "appToken"}.Set("secret");
    BootToMenu();
    RunFrames(2);
    EXPECT_THAT(Sent("secret"), IsEmpty());
    // Clears what the launch has logged, leaving the lines that belong to the video.
    Use<ServiceLog>().Clear();

    Ads().ShowRewarded({}, "Free Gift Box");
    WatchOut();
    // All four services hear of the same revenue, each once and in this order.
    EXPECT_THAT(Sent("0.02"), ElementsAre(StartsWith("analytics: impression"), StartsWith("app: ad_impression"),
                                          StartsWith("attribution: revenue"), StartsWith("social: AdImpression")));
    // The name of the placement is sent in small letters with hyphens for spaces, and the pattern
    // takes any duration from 5000 to 5999 milliseconds.
    EXPECT_THAT(Sent("analytics: ad "), ElementsAre(HasSubstr("reward rewarded free-gift-box"),
                                                    ContainsRegex("show rewarded free-gift-box ms=5[0-9]{3} ")));
    RunSeconds(1.1f);
    Hub().AdShow();
    EXPECT_THAT(Sent("show rewarded undefined via"), SizeIs(1));
}

TEST_F(AnalyticsTest, ServicesThatAreDownAreLeftOutAndPlayWaitsForAnalytics) {
    // Three services are down, each in its own way: one never reports its start, one has a bad
    // status and one is not initialized.
    Use<LocalGameAnalytics>().silentStart = true;
    Use<LocalAppAnalytics>().status = "Disabled";
    Use<LocalSocialEvents>().isInitialized = false;
    BootToMenu();
    Tap("Play");
    // Without an answer from analytics, Play gets no further than this state. The remote update
    // below is what lets the run start.
    EXPECT_EQ(State(), GameStateName::Loadout);

    Hub().SendDesignEvent("early");
    Ads().ShowRewarded({}, "test");
    WatchOut();
    EXPECT_THAT(Sent("early"), IsEmpty());
    // The other two services are passed over, and the revenue still reaches those that can take
    // it.
    EXPECT_THAT(Sent("0.02"), ElementsAre(StartsWith("analytics:"), StartsWith("attribution:")));
    EXPECT_TRUE(Log::Contains("dependencies: Disabled"));

    UpdateRemote("", "");
    StartRun();
    EXPECT_THAT(Sent("progression"), ElementsAre(EndsWith("start 001")));
}

TEST_F(AnalyticsTest, AFailedShowGivesItsReason) {
    const std::pair<std::optional<AdError>, const char*> cases[] = {
        {AdError{-1}, "reason=undefined"},     {AdError{204}, "reason=no-fill"}, {AdError{-1009}, "reason=offline"},
        {AdError{-24}, "reason=unclassified"}, {std::nullopt, "undefined via"},
    };
    for (const auto& [error, expected] : cases) {
        Hub().AdFailedShow(error);
        // The log keeps growing through the loop, so the last line is the one for this case. A
        // missing error is reported as undefined, just like code -1.
        EXPECT_THAT(Sent("ad failed").back(), HasSubstr(expected));
    }
}

TEST_F(AnalyticsTest, EachMilestoneIsSentOnceOverAllAppRuns) {
    const auto watch = [](int times) {
        for (int i = 0; i < times; ++i) {
            Hub().AdShow({AnalyticsManager::AdType::Interstitial});
            Hub().AdRewarded();
        }
    };
    BootToMenu(AtLevel(3));
    watch(6);
    // Six ads of each kind pass the marks at 2 and 5, and the score is the player's level.
    EXPECT_THAT(Sent("watched"), ElementsAre(EndsWith("watched_2_interstitial score=3"), HasSubstr("watched_5_")));
    Reboot();
    watch(6);
    // The counts go on after the restart: 6 + 6 = 12 passes the mark at 10, while 2 and 5 are not
    // sent again.
    EXPECT_THAT(Sent("watched"), ElementsAre(HasSubstr("watched_10_interstitial"), HasSubstr("watched_10_rv")));
    EXPECT_THAT(Tokens(), ElementsAre("int010", "rwd010"));
}

TEST_F(AnalyticsTest, AttributionHearsOfTheLevelsAndHandsThatHaveAToken) {
    Setting{"attribution", "Level5Completed"}.Set("");
    Setting{"attribution", "Level10Completed"}.Set("abc123");
    BootToMenu();
    // The saved level itself is the counter. It ends at 30, which is the score expected further
    // down.
    for (Data().Level = 1; Data().Level < 30; ++Data().Level) MmpManager::Instance().SendLevelCompletedEvent();
    for (const int hand : {0, 11, 1, 10}) {
        Data().WeaponMaxIndex = hand;
        MmpManager::Instance().SendHandUnlockedEvent();
    }
    // Level 5 is silent because its token is empty, and level 10 sends the one set above. Hand
    // tokens count from 1, so index 1 sends hand02 and index 10 sends hand11, while 0 and 11 have
    // none.
    EXPECT_THAT(Tokens(), ElementsAre("lvl002", "abc123", "lvl020", "hand02", "hand11"));

    CpiManager::Instance().CpiModeActive = true;
    Hub().SendProgressionEvent(AnalyticsManager::ProgressionEventStatus::Win);
    Hub().SendHandUnlockedEvent();
    // In this mode the win is held back and the unlocked hand still goes out, so one line is left.
    EXPECT_THAT(Sent("progression"), ElementsAre(EndsWith("complete hand_10 score=30")));
}

TEST_F(AnalyticsTest, TheTestGroupsGatesComeFiveLevelsSoonerHoweverManyUpdatesArrive) {
    BootToMenu();
    std::vector<int> expected = GateLevels();
    // Group 2 leaves the gates as they are.
    UpdateRemote("Test-V2", "2");
    EXPECT_EQ(GateLevels(), expected);

    // Gates above level 5 come five levels sooner, so 9 becomes 4, while a gate at 5 stays at 5.
    for (int& level : expected) level -= level > 5 ? 5 : 0;
    // Getting the same group twice must not lower the gates twice, and a value that cannot be read
    // leaves group 1 in force.
    for (const char* group : {"1", "1", "not a number"}) {
        UpdateRemote("Test-V2", group);
        EXPECT_EQ(AbTestManager::Instance().AbGroup(), 1);
        EXPECT_EQ(GateLevels(), expected);
    }
    EXPECT_EQ(PetManager::Instance().PetTutorialLevel, 51);

    // The 9 is taken. Zero, a fraction and a number too large for an int are refused, and the 9
    // stays.
    for (const char* level : {"9", "0", "2.5", "99999999999"}) {
        UpdateRemote("Interstitial-Lvl", level);
        EXPECT_EQ(Ads().InterstitialStartLevel(), 9);
    }
}

TEST_F(AnalyticsTest, LeavingTheTestGroupPutsEachGateBackOnce) {
    BootToMenu();
    Game().GateSwitchPanel->Gates.back().MinLevel = 7;  // Lowered to 2, it is no longer above 5, yet must go back.
    const std::vector<int> original = GateLevels();
    UpdateRemote("Test-V2", "1");
    const std::vector<int> lowered = GateLevels();

    // On the second turn the gates are back already, so adding the five levels again would show up
    // as a difference.
    for (int turn = 0; turn < 2; ++turn) {
        AbTestManager::Instance().TestV6A();
        EXPECT_EQ(GateLevels(), original);
    }
    AbTestManager::Instance().TestA();
    EXPECT_EQ(GateLevels(), lowered);
}

using NotificationTest = ServicesTest;

TEST_F(NotificationTest, FifteenDifferentRemindersArePendingWhileTheyAreSwitchedOn) {
    Clock::Set(DateTime::Parse("2027-01-31T23:00:00"));
    BootToMenu();
    // A reference to the service's own list, so the checks after each switch see its current
    // content.
    const auto& pending = Use<LocalNotifications>().pending;
    ASSERT_EQ(pending.Count(), 15);
    // The first reminder is due two and a half hours after the set time and the last one 14 days
    // later, which makes one a day across the end of a month.
    EXPECT_EQ(pending.front().dueUtc, DateTime::Parse("2027-02-01T01:30:00"));
    EXPECT_EQ(pending.back().dueUtc, DateTime::Parse("2027-02-15T01:30:00"));
    std::set<std::string> titles;
    for (const auto& reminder : pending) {
        titles.insert(reminder.title);
        EXPECT_THAT(reminder.text, AnyOf(MatchesRegex("👊 .+ 👊"), MatchesRegex("✊ .+ ✊")));
    }
    // A set drops repeated titles, so 15 entries mean that no two reminders share one.
    EXPECT_THAT(titles, SizeIs(15));

    SoundManager::Instance().ToggleNotifications();
    // Switching reminders off withdraws those already planned, and switching them on plans the
    // full number again.
    EXPECT_EQ(pending.Count(), 0);
    SoundManager::Instance().ToggleNotifications();
    EXPECT_EQ(pending.Count(), 15);
}

}  // namespace
