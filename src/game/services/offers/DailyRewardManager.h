#pragma once

#include "game/core/flow/Singleton.h"

namespace KorvelEngine::Scripts::Managers {

/// The timer of a reward that can be had every few hours. It starts with the first `ResetNextRewardTime`.
class DailyRewardManager : public PersistentSingleton<DailyRewardManager> {
public:
    static constexpr std::string_view PpkDailyReward = "DAILY_REWARD";

    bool Disable = false;
    int RewardIntervalHours = 6, RewardIntervalMinutes = 0, RewardIntervalSeconds = 0;
    int DefaultRewardValue = 30;
    int MinRewardValue = 20, MaxRewardValue = 50;  ///< Both included.

    engine::DateTime GetNextRewardTime() const;
    engine::DateTime NextRewardTime() const { return GetNextRewardTime(); }
    /// In seconds; negative when it is overdue.
    double TimeUntilReward() const { return NextRewardTime() - engine::Clock::Local(); }
    bool CanRewardNow() const { return TimeUntilReward() <= 0; }

    int GetRandomReward() const { return engine::Random::Range(MinRewardValue, MaxRewardValue + 1); }
    int GetDefaultReward() const { return DefaultRewardValue; }

    void ResetNextRewardTime() { StoreNextRewardTime(OneIntervalFromNow()); }
    static void StoreNextRewardTime(engine::DateTime time);

private:
    engine::DateTime OneIntervalFromNow() const;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::DailyRewardManager;
