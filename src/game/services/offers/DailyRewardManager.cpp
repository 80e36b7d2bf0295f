/*
 * Keeps the due time of the next reward in Prefs, as local milliseconds written out in text.
 */
#include "game/services/offers/DailyRewardManager.h"

#include "engine/storage/Stores.h"

using namespace engine;

DateTime DailyRewardManager::GetNextRewardTime() const {
    const std::optional<int64_t> stored = ParseInt64(Prefs::GetString(PpkDailyReward));
    // A missing, unreadable or negative entry is not replaced here, so the due time keeps moving
    // ahead until one is stored.
    return stored && *stored >= 0 ? DateTime{*stored} : OneIntervalFromNow();
}

void DailyRewardManager::StoreNextRewardTime(DateTime time) {
    Prefs::SetString(PpkDailyReward, std::to_string(time.milliseconds));
    Prefs::Flush();
}

DateTime DailyRewardManager::OneIntervalFromNow() const {
    return Clock::Local()
        .AddHours(RewardIntervalHours)
        .AddMinutes(RewardIntervalMinutes)
        .AddSeconds(RewardIntervalSeconds);
}
