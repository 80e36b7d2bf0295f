#pragma once

#include <array>

#include "game/core/flow/Singleton.h"

/// The shop's gifts. Energy, money and gems come once a day for nothing and once more for a video; a ticket comes once
/// a week, for a video. Days and weeks are those of the local calendar. `rv` asks about the one that costs a video.
class FreeDealsManager : public PersistentSingleton<FreeDealsManager> {
public:
    enum class Deal { Energy, Money, Gem, SkipIt };

    int _energyAmount = 2;
    int _moneyAmountPerHand = 250;
    int _skipItAmount = 1;
    int _gemAmount = 100;
    engine::Ref<engine::SceneObject> _shopBtnNotDot;

    int Amount(Deal deal) const;
    bool CanGet(Deal deal, bool rv) const;
    /// Pays, and notes the date. Ask CanGet first.
    void Reward(Deal deal, bool rv);

    int EnergyAmount() const { return Amount(Deal::Energy); }
    int MoneyAmount() const { return Amount(Deal::Money); }
    int GemAmount() const { return Amount(Deal::Gem); }
    int SkipItAmount() const { return Amount(Deal::SkipIt); }
    bool CanGetEnergy(bool rv) const { return CanGet(Deal::Energy, rv); }
    bool CanGetMoney(bool rv) const { return CanGet(Deal::Money, rv); }
    bool CanGetGem(bool rv) const { return CanGet(Deal::Gem, rv); }
    bool CanGetSkipIt(bool rv) const { return CanGet(Deal::SkipIt, rv); }
    void RewardEnergy(bool rv) { Reward(Deal::Energy, rv); }
    void RewardMoney(bool rv) { Reward(Deal::Money, rv); }
    void RewardGem(bool rv) { Reward(Deal::Gem, rv); }
    void RewardSkipIt(bool rv) { Reward(Deal::SkipIt, rv); }

    /// Shows the dot on the shop tab while a deal waits.
    void CheckNotDot();

    /// What is left of today, as "5h 3m 12s".
    static std::string GetDayString();
    /// What is left of this week, as "4d 13h 59m"; on its last day, as GetDayString.
    static std::string GetWeekString();

    /// Weeks run from Monday to Sunday, and days end at 23:59:59.
    static engine::DateTime StartOfWeek(engine::DateTime time);
    static engine::DateTime EndOfWeek(engine::DateTime time) { return EndOfDay(StartOfWeek(time).AddDays(6)); }
    static engine::DateTime EndOfDay(engine::DateTime time) { return time.Date().AddDays(1).AddSeconds(-1); }

private:
    void OnCreate() override;

    void Pay(Deal deal) const;

    /// The stored dates, by deal and `rv`: the shop asks for them every frame.
    std::array<std::array<std::optional<engine::DateTime>, 2>, 4> _claims;
};
