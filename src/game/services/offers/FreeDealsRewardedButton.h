#pragma once

#include "game/services/offers/FreeDealsManager.h"
#include "game/services/rewards/RewardedButton.h"

/// One deal of the shop: free at first, then for a video, then a countdown to when it is back.
class FreeDealsRewardedButton : public RewardedButton {
public:
    FreeDealsManager::Deal _deal = FreeDealsManager::Deal::Energy;
    engine::Ref<engine::Text> _timerText, _amountText;
    engine::Ref<engine::SceneObject> _freeBtnContainer, _rvBtnContainer, _finishBtnContainer;
    engine::Ref<engine::SceneObject> _notDot;

    void OnRewardedButtonClicked() override;
    void RewardPlayer() override { FreeDealsManager::Instance().Reward(_deal, true); }

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    bool IsWeekly() const { return _deal == FreeDealsManager::Deal::SkipIt; }
    bool IsFree() const { return !IsWeekly() && FreeDealsManager::Instance().CanGet(_deal, false); }
    void Refresh();
};
