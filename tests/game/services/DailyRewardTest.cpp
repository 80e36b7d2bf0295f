/*
 * Checks when the daily reward comes due, with an unreadable stored time and across a relaunch.
 */
#include "game/services/offers/DailyRewardManager.h"

#include "engine/storage/Stores.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using DailyRewardTest = EngineTest;

TEST_F(DailyRewardTest, TheDailyRewardComesDueOnlyOnceItsTimeIsStored) {
    Prefs::SetString(DailyRewardManager::PpkDailyReward, "rubbish");
    Clock::Shift(7 * 3600);
    EXPECT_FALSE(DailyRewardManager::Instance().CanRewardNow());
    DailyRewardManager::Instance().ResetNextRewardTime();

    Relaunch();
    // The clock starts afresh on relaunch: a reset at 7 hours plus a wait of 6 makes 13.
    Clock::Shift(13 * 3600 - 1);
    EXPECT_FALSE(DailyRewardManager::Instance().CanRewardNow());
    Clock::Shift(1);
    EXPECT_TRUE(DailyRewardManager::Instance().CanRewardNow());
}

}  // namespace
