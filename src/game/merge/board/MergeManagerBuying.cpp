/*
 * Sells crystals and keeps the buy button up to date. One running count of purchases drives it
 * all: the crystal level comes from the count, and the price from the level. A press goes through
 * BuyChest to a gift, coins, a ticket or a video, and all but the gift end in BuyNewChest, which
 * advances the count. Each frame the shop first catches up with the newest hero and then redraws
 * the button, so the button shows the new level at once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/interface/NumberFormatter.h"
#include "game/core/sound/SoundManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

constexpr Color ReadyColor{0.1921569f, 0.9411765f, 0.4745098f, 1};
constexpr Color IdleColor{0.5f, 0.5f, 0.5f, 1};
/// So that a player who taps on after the last coin is gone does not start a video.
constexpr float VideoDelaySeconds = 2;

void ReportSpent(AnalyticsManager::ResourceCurrency currency, int amount) {
    AnalyticsManager::Instance().SendResourceSinkEvent(currency, float(amount),
                                                       AnalyticsManager::ResourceItemType::Merge, "Chest");
}

void ShowNumber(const Ref<Text>& label, int number) {
    if (label) label->text = std::to_string(number);
}

}  // namespace

int MergeManager::ChestLevel() const {
    // Purchases 0 to 15 give level 1 and 16 gives level 2; with a highest level of 30 the cap is
    // reached at 464.
    return std::min(_maxTierLevel, _totalPurchasedChest / TierChestCount() + 1);
}

bool MergeManager::_hasMoney() const {
    return DataManager::Instance().Coins >= _currentChestPrice();
}

bool MergeManager::_hasGift() const {
    return !DataManager::Instance().Gifts.empty();
}

void MergeManager::BuyChest() {
    // This also makes sure that an empty cell exists, which the next line relies on.
    if (!_canPurchaseChest()) return;
    GridPart& target = *_emptyGrid();
    if (_hasGift()) {
        // A gift is stored as a crystal level. It is read before it is removed, and it does not
        // count as a purchase.
        PlaceNewChest(target, DataManager::Instance().Gifts.front());
        DataManager::Instance().RemoveGift();
        SoundManager::Play(&SoundManager::CrystalPlace);
    } else if (_hasMoney()) {
        BuyNewChest(target, true);
    } else {
        BuyWithoutCoins(target);
    }
}

void MergeManager::BuyWithoutCoins(GridPart& target) {
    if (SkipItManager& tickets = SkipItManager::Instance(); tickets.IsEnough(1)) {
        tickets.SpendCurrency(1);
        ReportSpent(AnalyticsManager::ResourceCurrency::SkipIt, 1);
        return BuyNewChest(target, false);
    }
    const auto onClosed = [this, cell = Ref(target)](bool watched) {
        if (watched) OnVideoWatched(cell);
    };
    AdManager::Instance().ShowRewarded({this, onClosed}, "upgrade_free");
}

/// The board may have changed while the video was on its way.
void MergeManager::OnVideoWatched(Ref<GridPart> target) {
    // If the cell was taken meanwhile, another free one serves; on a full board the crystal is
    // kept as a gift, so the video is not lost.
    if (!IsFree(*target)) target = _emptyGrid();
    if (target) {
        BuyNewChest(*target, false);
    } else {
        DataManager::Instance().AddGift(ChestLevel());
    }
}

void MergeManager::BuyNewChest(GridPart& target, bool removeCoins, std::optional<int> level) {
    PlaceNewChest(target, level.value_or(ChestLevel()));
    SoundManager::Play(&SoundManager::CrystalPlace);
    if (removeCoins) {
        // Paying comes before CountPurchase because the count sets the price: at a unit price of
        // 10 the sixteenth purchase costs 10, but once counted the price reads 20.
        DataManager::Instance().RemoveCoins(_currentChestPrice());
        ReportSpent(AnalyticsManager::ResourceCurrency::Coin, _currentChestPrice());
    }
    CountPurchase();
    if (!_hasMoney()) OfferVideoSoon();
    // Runs after the count, since the level may just have risen; the sixteenth crystal is placed
    // at level 1 and lifted to 2 here.
    UpdateMinimumCrystals();
    if (_loadoutState) _loadoutState->CheckTierUpBtn();
}

void MergeManager::CountPurchase() {
    DataManager::Instance().TotalPurchasedChest = ++_totalPurchasedChest;
    // Reaching the highest level is not celebrated, nor are the full rounds of sixteen after it.
    if (_totalPurchasedChest % TierChestCount() == 0 && ChestLevel() < _maxTierLevel) Celebrate("tier");
    RefreshChestLevelText();
}

void MergeManager::OfferVideoSoon() {
    _rvActive = false;
    // Dropping the pending call restarts the wait, so the offer comes two seconds after the latest
    // purchase, not the first.
    CancelScheduled(&MergeManager::EnableRv);
    if (!_hasMoney()) Schedule(VideoDelaySeconds, &MergeManager::EnableRv);
}

void MergeManager::TierUp() {
    // From level 3, whether at 32 or 47 purchases, the count becomes 48, the first of level 4.
    DataManager::Instance().TotalPurchasedChest = _totalPurchasedChest = ChestLevel() * TierChestCount();
    RefreshChestLevelText();
    UpdateMinimumCrystals();
}

void MergeManager::UpdateMinimumCrystals() {
    for (const Ref<GridPart>& cell : _gridsThatCanBeCombined) {
        if (cell->IsEmpty() || cell->Chest()->Level() >= ChestLevel()) continue;
        // Goes back to the pool while the cell still refers to it; placing the new crystal
        // overwrites that reference.
        cell->Chest()->SendPool();
        PlaceNewChest(*cell, ChestLevel());
    }
}

void MergeManager::OnFrame() {
    KeepUpWithNewestHero();
    SetButton();
}

/// Each hero's slots start where the last one's end, well above what purchases alone reach by then, and a slot has no
/// use for crystals that take hundreds of merges to grow into it. So a new hero lifts the shop to a few levels below
/// its lowest slot, as the tier-up video does, and the crystals left on the board come up with it.
void MergeManager::KeepUpWithNewestHero() {
    if (_levelsBelowNewestHero <= 0 || !WeaponManager::HasInstance()) return;
    int lowest = std::numeric_limits<int>::max();
    for (const Ref<Slot>& slot : WeaponManager::Instance().FinalWeaponSlots()) {
        if (slot) lowest = std::min(lowest, slot->MinLevel);
    }
    const int level = std::min(lowest - _levelsBelowNewestHero, _maxTierLevel);
    // Without any slot the capped level would be the highest there is, so that case must stop
    // here. The second test makes this act once per rise although it runs every frame.
    if (lowest == std::numeric_limits<int>::max() || level <= ChestLevel()) return;
    // The inverse of ChestLevel: a lowest slot of 20 with a lag of 4 gives level 16, so 15 * 16 =
    // 240 purchases.
    DataManager::Instance().TotalPurchasedChest = _totalPurchasedChest = (level - 1) * TierChestCount();
    RefreshChestLevelText();
    UpdateMinimumCrystals();
}

void MergeManager::RefreshChestLevelText() {
    if (!_chestLevelTotalText) return;
    _chestLevelTotalText->text = fmt::format("{} / {}", _totalPurchasedChest % TierChestCount(), TierChestCount());
    for (const Ref<Text>& label : {_chestLevelText, _chestLevelRvText}) {
        if (label) label->text = fmt::format("Lvl. {}", ChestLevel());
    }
}

void MergeManager::SetButton() {
    const DataManager& data = DataManager::Instance();
    // With no gift, no coins and no offer yet, the default face stays up, greyed out below.
    const bool gift = _hasGift(), rewarded = !gift && _rvActive && !_hasMoney();
    SetActive(_buyButtonDefaultContainer, !gift && !rewarded);
    SetActive(_buyButtonGiftContainer, gift);
    SetActive(_buyButtonRvContainer, rewarded);
    if (_buyButtonRvContainer) {
        // Matches BuyWithoutCoins, which spends a ticket before it turns to a video.
        const bool hasTicket = SkipItManager::Instance().Amount() > 0;
        SetActive(_buyButtonRvContainerSkipIt, hasTicket);
        SetActive(_buyButtonRvContainerVideo, !hasTicket);
    }
    if (_buyButton) {
        _buyButton->interactable = _canPurchaseChest();
        _buyButton->Get<Image>()->color = _buyButton->interactable ? ReadyColor : IdleColor;
    }
    ShowNumber(_giftCountText, data.Gifts.Count());
    ShowNumber(_priceText, _currentChestPrice());
    if (_moneyText) _moneyText->text = NumberFormatter::FormatBalance(data.Coins);
}
