/*
 * Hands out four gifts and remembers when each was last taken, apart for the free and the video
 * variant. The dates are loaded once into _claims, and CanGet answers from there without touching
 * the store. Reward pays, then writes the new date to both places and updates the shop's dot. The
 * weekly ticket differs in that its stored date is the end of the week, not the moment of the
 * claim.
 */
#include "game/services/offers/FreeDealsManager.h"

#include "engine/storage/Stores.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/energy/EnergyManager.h"

using namespace engine;
using Deal = FreeDealsManager::Deal;

namespace {

constexpr Deal Deals[] = {Deal::Energy, Deal::Money, Deal::Gem, Deal::SkipIt};
constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour;

// Keys is indexed by the value of Deal, so its order must follow the enum.
std::string ClaimKey(Deal deal, bool rv) {
    constexpr const char* Keys[] = {"LastFreeEnergyDate", "LastFreeMoneyDate", "LastFreeGemDate", "LastFreeSkipItDate"};
    return fmt::format("{}{}", Keys[int(deal)], rv ? "_rv" : "");
}

}  // namespace

void FreeDealsManager::OnCreate() {
    PersistentSingleton::OnCreate();
    for (const Deal deal : Deals) {
        for (const bool rv : {false, true}) _claims[int(deal)][rv] = SaveStore::Load<DateTime>(ClaimKey(deal, rv));
    }
}

int FreeDealsManager::Amount(Deal deal) const {
    // The index counts from zero: with WeaponMaxIndex at 2 there are 3 hands, and 250 coins a hand
    // make 750.
    const int hands = DataManager::Instance().WeaponMaxIndex + 1;
    return std::array{_energyAmount, _moneyAmountPerHand * hands, _gemAmount, _skipItAmount}[int(deal)];
}

bool FreeDealsManager::CanGet(Deal deal, bool rv) const {
    const std::optional<DateTime>& claim = _claims[int(deal)][rv];
    if (!claim) return true;
    const DateTime today = Clock::Local().Date();
    // A ticket taken on a Wednesday is stored as Sunday 23:59:59, so the test fails through Sunday
    // and passes on Monday. The other deals need just a different day.
    return deal == Deal::SkipIt ? today > claim->Date() : today != claim->Date();
}

void FreeDealsManager::Reward(Deal deal, bool rv) {
    Pay(deal);
    if (!rv) SoundManager::Play(&SoundManager::Rewarded);  // A rewarded button chimes by itself.
    const DateTime claim = deal == Deal::SkipIt ? EndOfWeek(Clock::Local()) : Clock::Local();
    _claims[int(deal)][rv] = claim;
    SaveStore::Save(ClaimKey(deal, rv), claim);
    // Comes after the claim is noted, or the dot would still count this deal as waiting.
    CheckNotDot();
}

void FreeDealsManager::Pay(Deal deal) const {
    GameManager& game = GameManager::Instance();
    switch (deal) {
        case Deal::Energy: EnergyManager::Instance().IncreaseEnergy(Amount(deal)); return game.ShowEnergyParticle();
        case Deal::Money:
            DataManager::Instance().AddCoins(Amount(deal), false);
            DataManager::Instance().SaveData();  // The claim is stored at once, so the coins must be too.
            return game.ShowCoinParticle();
        case Deal::Gem: DiamondManager::Instance().AddCurrency(Amount(deal)); return game.ShowGemParticle();
        case Deal::SkipIt: SkipItManager::Instance().AddCurrency(Amount(deal)); return game.ShowSkipItParticle();
    }
}

void FreeDealsManager::CheckNotDot() {
    const bool waiting = std::ranges::any_of(
        Deals, [this](Deal deal) { return CanGet(deal, true) || (deal != Deal::SkipIt && CanGet(deal, false)); });
    // The dot also stays hidden while WeaponMaxIndex is 0, whatever is waiting.
    SetActive(_shopBtnNotDot, waiting && DataManager::Instance().WeaponMaxIndex > 0);
}

std::string FreeDealsManager::GetDayString() {
    const DateTime now = Clock::Local();
    // At 18:56:47 this is 18192 seconds, shown as "5h 3m 12s". Within the day's last second the
    // difference is a negative fraction, which the cast turns into 0.
    const int left = int(EndOfDay(now) - now);
    return fmt::format("{}h {}m {}s", left / Hour, left % Hour / Minute, left % Minute);
}

std::string FreeDealsManager::GetWeekString() {
    const DateTime now = Clock::Local(), end = EndOfWeek(now);
    if (end.Date() == now.Date()) return GetDayString();
    const int left = int(end - now);
    return fmt::format("{}d {}h {}m", left / Day, left % Day / Hour, left % Hour / Minute);
}

DateTime FreeDealsManager::StartOfWeek(DateTime time) {
    constexpr DateTime AMonday{4 * Day * 1000};  // 5 January 1970.
    // The difference is in seconds, though DateTime holds milliseconds. Wednesday 14 January 1970
    // is 9 days on, which floors to 1 week and gives Monday the 12th. Flooring also keeps times
    // before the reference Monday in their own week, where truncation would move them to the next.
    return AMonday.AddDays(7 * std::floor((time - AMonday) / (7 * Day)));
}
