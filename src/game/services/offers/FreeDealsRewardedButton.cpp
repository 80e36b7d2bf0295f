#include "game/services/offers/FreeDealsRewardedButton.h"

#include "engine/ui/Text.h"

using namespace engine;

void FreeDealsRewardedButton::OnFrame() {
    RewardedButton::OnFrame();
    Refresh();
}

void FreeDealsRewardedButton::Refresh() {
    const FreeDealsManager& deals = FreeDealsManager::Instance();
    _timerText->text = IsWeekly() ? deals.GetWeekString() : deals.GetDayString();
    _amountText->text = fmt::format("x{}", deals.Amount(_deal));

    const bool free = IsFree(), forVideo = !free && deals.CanGet(_deal, true);
    SetActive(_freeBtnContainer, free);
    SetActive(_rvBtnContainer, forVideo);
    SetActive(_finishBtnContainer, !free && !forVideo);
    SetActive(_notDot, free || forVideo);
    RewardedButton::OnEnable();
}

void FreeDealsRewardedButton::OnRewardedButtonClicked() {
    FreeDealsManager& deals = FreeDealsManager::Instance();
    if (IsFree()) {
        deals.Reward(_deal, false);
    } else if (deals.CanGet(_deal, true)) {
        RewardedButton::OnRewardedButtonClicked();
    }
}
