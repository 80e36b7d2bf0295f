/*
 * Draws one deal as free, as open for a video or as finished, asking FreeDealsManager afresh every
 * frame so that no state of the deal is kept here. A free deal is paid at the click, without the
 * base's count of videos.
 */
#include "game/services/offers/FreeDealsRewardedButton.h"

#include "engine/ui/Text.h"

using namespace engine;

FreeDealsManager::Deal FreeDealsRewardedButton::Kind() const {
    using enum FreeDealsManager::Deal;
    if (_skipItButton) return SkipIt;
    if (_moneyButton) return Money;
    if (_gemButton) return Gem;
    if (_energyButton) return Energy;
    throw Fault("the deal has no kind");
}

void FreeDealsRewardedButton::OnFrame() {
    RewardedButton::OnFrame();
    Refresh();
}

void FreeDealsRewardedButton::Refresh() {
    const FreeDealsManager& deals = FreeDealsManager::Instance();
    _timerText->text = _skipItButton ? deals.GetWeekString() : deals.GetDayString();
    _amountText->text = fmt::format("x{}", deals.Amount(Kind()));

    const bool free = IsFree(), forVideo = !free && deals.CanGet(Kind(), true);
    SetActive(_freeBtnContainer, free);
    SetActive(_rvBtnContainer, forVideo);
    SetActive(_finishBtnContainer, !free && !forVideo);
    SetActive(_notDot, free || forVideo);
    // Named with its class, this runs the base's version; a plain OnEnable() would come back into
    // Refresh without end.
    RewardedButton::OnEnable();
}

void FreeDealsRewardedButton::OnRewardedButtonClicked() {
    FreeDealsManager& deals = FreeDealsManager::Instance();
    // A finished deal passes neither test, so a click on it does nothing.
    if (IsFree()) {
        deals.Reward(Kind(), false);
    } else if (deals.CanGet(Kind(), true)) {
        RewardedButton::OnRewardedButtonClicked();
    }
}
