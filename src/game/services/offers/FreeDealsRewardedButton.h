#pragma once

#include "game/services/offers/FreeDealsManager.h"
#include "game/services/rewards/RewardedButton.h"

/// One deal of the shop: free at first, then for a video, then a countdown to when it is back.
class FreeDealsRewardedButton : public RewardedButton {
public:
    // Its kind. Of several that are set, the first counts.
    bool _skipItButton = false, _moneyButton = false, _gemButton = false, _energyButton = false;

    engine::Ref<engine::Text> _timerText, _amountText;
    engine::Ref<engine::SceneObject> _freeBtnContainer, _rvBtnContainer, _finishBtnContainer;
    engine::Ref<engine::SceneObject> _notDot;

    void OnRewardedButtonClicked() override;
    void RewardPlayer() override { FreeDealsManager::Instance().Reward(Kind(), true); }

private:
    void OnEnable() override { Refresh(); }
    void OnFrame() override;

    FreeDealsManager::Deal Kind() const;
    bool IsFree() const { return !_skipItButton && FreeDealsManager::Instance().CanGet(Kind(), false); }
    void Refresh();
};
