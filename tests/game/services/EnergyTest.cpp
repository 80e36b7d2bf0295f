/*
 * Checks how energy is spent on runs and regained with time, one unit per 45 minutes up to 15, and
 * how the countdown shows the wait that is left. BootWith writes an energy and a last-played date
 * before the game boots, so the boot itself has to work out what came back meanwhile; other tests
 * shift the clock under a running game. Gifts may lift energy above 15, and the countdown hides
 * from 15 upwards.
 */
#include "game/services/energy/EnergyManager.h"

#include "engine/ui/Text.h"
#include "game/core/interface/CountdownText.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr double Minute = 60, Hour = 60 * Minute;

class EnergyTest : public GameTest {
protected:
    static int Energy() { return EnergyManager::Instance().CurrentEnergy(); }

    void BootWith(int energy, double secondsAgo = 0) {
        SaveStore::Save(EnergyManager::EnergySaveKey, energy);
        SaveStore::Save(EnergyManager::LastPlayedSaveKey, Clock::Local().AddSeconds(-secondsAgo));
        BootToMenu(AtLevel(2));
    }

    /// The whole minutes on the countdown, or -1 while it is hidden.
    static int MinutesShown() {
        const EnergyManager& energy = EnergyManager::Instance();
        // The wait is under an hour, so the text reads minutes:seconds and stoi stops at the
        // colon.
        return energy._energyTimerParent->IsActive() ? std::stoi(energy._energyTimerText->text) : -1;
    }
};

TEST_F(EnergyTest, LevelOneIsFreeAndLaterRunsCostOneForGood) {
    BootToMenu(AtLevel(1));
    StartRun();
    EXPECT_EQ(Energy(), 15);

    Data().Level = 2;
    Reboot();
    StartRun();
    EXPECT_EQ(Energy(), 14);

    Relaunch();
    Boot();
    EXPECT_EQ(Energy(), 14);

    EnergyManager::Instance().ClearEnergyData();
    Reboot();
    EXPECT_EQ(Energy(), 15);
}

TEST_F(EnergyTest, CatchesUpOnTheTimeThatTheGameWasClosed) {
    // In the first case 140.5 minutes hold three waits of 45, giving 13, and the 5.5 left over
    // leave 39.5 to go. A last-played date in the future takes whole waits away, not below zero:
    // 190.5 minutes cost more than the one unit stored, while 27 minutes cost nothing. Either way
    // the countdown starts again at 45.
    const struct {
        int stored;
        double secondsAgo;
        int energy, minutesShown;
    } cases[] = {
        {10, 2 * Hour + 20.5 * Minute, 13, 39},
        {3, 72 * Hour, 15, -1},
        {20, 72 * Hour, 20, -1},
        {3, 2000 * 365 * 24 * Hour, 15, -1},
        {1, -3 * Hour - 10.5 * Minute, 0, 45},  // The clock was set back.
        {12, -27 * Minute, 12, 45},
        {-7, 0.5 * Minute, 0, 44},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} energy, {} s ago", each.stored, each.secondsAgo));
        Relaunch();
        BootWith(each.stored, each.secondsAgo);
        EXPECT_EQ(Energy(), each.energy);
        EXPECT_EQ(MinutesShown(), each.minutesShown);
    }
}

TEST_F(EnergyTest, AnUnreadableDateCountsAsNow) {
    SaveStore::Save(EnergyManager::EnergySaveKey, 4);
    SaveStore::Save(EnergyManager::LastPlayedSaveKey, std::string("last Tuesday"));
    BootToMenu(AtLevel(2));
    EXPECT_EQ(Energy(), 4);
    EXPECT_TRUE(Shows("45:00"));
}

TEST_F(EnergyTest, ComesBackWhileTheGameRunsOrSleepsButNotWhileTimeStandsStill) {
    // Five seconds of the wait are left, so six seconds would pay a unit if stopped time counted.
    BootWith(5, 45 * Minute - 5);
    Game().TimeScale(true);
    RunSeconds(6);
    EXPECT_EQ(Energy(), 5);
    Game().TimeScale(false);
    RunSeconds(6);
    EXPECT_EQ(Energy(), 6);

    // About a second of the next wait has passed already: 100 minutes pay two units and leave just
    // under 35. Setting the clock back under a running game changes nothing.
    const struct {
        double shift;
        int energy, minutesShown;
    } jumps[] = {{100 * Minute, 8, 34}, {-50 * Hour, 8, 34}, {1e9, 15, -1}};
    for (const auto& jump : jumps) {
        Clock::Shift(jump.shift);
        RunFrames();
        EXPECT_EQ(Energy(), jump.energy) << jump.shift;
        EXPECT_EQ(MinutesShown(), jump.minutesShown) << jump.shift;
    }
}

TEST_F(EnergyTest, AQuitAtAnyMomentKeepsTheWaitServed) {
    // Ten and a half minutes into a countdown, then a quit from the menu, mid-run, and just after a unit came back.
    BootWith(14, 10.5 * Minute);
    EXPECT_EQ(MinutesShown(), 34);
    Reboot();
    EXPECT_EQ(MinutesShown(), 34);

    StartRun();
    RunSeconds(5);
    // The run cost a unit but did not restart the countdown, which still has about 34.4 minutes to
    // go.
    Reboot();
    EXPECT_EQ(Energy(), 13);
    EXPECT_EQ(MinutesShown(), 34);

    Clock::Shift(35 * Minute);
    RunFrames();
    EXPECT_EQ(Energy(), 14);
    runtime->Quit();
    Relaunch();
    Clock::Shift(35 * Minute);  // The test's clock starts afresh with each launch.
    Boot();
    EXPECT_EQ(Energy(), 14);
    EXPECT_EQ(MinutesShown(), 44);
}

TEST_F(EnergyTest, ACountdownThatAGiftOvertakesStillPaysOnce) {
    BootWith(14);
    EnergyManager::Instance().IncreaseEnergy(5);
    RunFrames();
    EXPECT_EQ(MinutesShown(), -1);
    // Ten hours would hold thirteen waits, but with energy at 19 only the countdown begun at 14 is
    // still paid.
    Clock::Shift(10 * Hour);
    RunFrames();
    EXPECT_EQ(Energy(), 20);
}

TEST_F(EnergyTest, WithNoneLeftPlayOpensThePopupWhoseVideoRefills) {
    BootWith(0);
    Tap("Play");
    EXPECT_EQ(State(), GameStateName::Loadout);
    Tap("Refill");
    ASSERT_TRUE(RunUntil([] { return Energy() == 2; }, 10));
    StartRun();
}

TEST(CountdownText, NeverReadsSixtySecondsOrSixtyMinutes) {
    // Seconds are rounded before they are split: 3599.6 becomes 3600 and so 1:00:00, where
    // splitting first could give 59:60. Negative times read as zero.
    const std::pair<double, const char*> cases[] = {{2699.7, "45:00"}, {2699.4, "44:59"},       {59.6, "01:00"},
                                                    {-1, "00:00"},     {3599.4, "59:59"},       {3599.6, "1:00:00"},
                                                    {4337, "1:12:17"}, {36000 + 61, "10:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text);
}

}  // namespace
