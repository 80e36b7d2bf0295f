#include "game/services/rewards/MultiplyScoreRewardedButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/WinState.h"
#include "game/core/motion/AutoRotate.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

/// Shows the multiplied total, and answers with what that adds.
int Offer(Text& label, int earned, float multiplier) {
    const int total = int(std::floor(multiplier * float(earned)));
    label.text = std::to_string(total);
    return total - earned;
}

void Report(AnalyticsManager::ResourceCurrency currency, int amount) {
    AnalyticsManager::Instance().SendResourceSourceEvent(
        currency, float(amount), AnalyticsManager::ResourceItemType::RewardedVideo, "win_multiplier");
}

}  // namespace

void MultiplyScoreRewardedButton::OnEnable() {
    _coinCount = ScoreManager::Instance().CurrentLevelCoin();
    // The run's count is net of gems spent, and a reward must never take any away.
    _gemCount = std::max(DiamondManager::Instance().CurrentLevelAmount(), 0);
    _shownAngles = _handle->LocalAngles();
    HoldNeedle(false);
    RewardedButton::OnEnable();
}

void MultiplyScoreRewardedButton::OnFrame() {
    // The offer is settled as the finger comes down: the needle would swing on into another zone before a slow tap
    // lets go, and the player is paid what they saw when they touched.
    HoldNeedle(_rewardedAdButton->IsHeld());
    RewardedButton::OnFrame();
}

void MultiplyScoreRewardedButton::OnLateFrame() {
    // After the needle's own step, so that the totals drawn are those of the needle drawn beside them.
    _shownAngles = _handle->LocalAngles();
    const float multiplier = Multiplier();
    _coinDiff = Offer(*_coinText, _coinCount, multiplier);
    _gemDiff = Offer(*_gemText, _gemCount, multiplier);
}

void MultiplyScoreRewardedButton::HoldNeedle(bool held) {
    if (std::exchange(_needleHeld, held) == held) return;
    if (const Ref<AutoRotate> swing = _handle->Get<AutoRotate>()) swing->SetEnabled(!held);
    // Its step may have come first this frame, and it must stop where the finger found it.
    if (held) _handle->SetLocalAngles(_shownAngles);
}

float MultiplyScoreRewardedButton::Multiplier() const {
    const float angle = _handle->LocalAngles().z;
    const float lean = angle > 180 ? 360 - angle : angle;
    return std::ranges::find_if(Zones, [lean](const Zone& zone) { return lean < zone.degrees; })->multiplier;
}

void MultiplyScoreRewardedButton::OnRewardedButtonClicked() {
    _winState->HideMultiplier();
    RewardedButton::OnRewardedButtonClicked();
}

void MultiplyScoreRewardedButton::RewardPlayer() {
    Report(AnalyticsManager::ResourceCurrency::Coin, _coinDiff);
    DataManager::Instance().AddCoins(_coinDiff, false);
    Report(AnalyticsManager::ResourceCurrency::Gem, _gemDiff);
    DiamondManager::Instance().AddCurrency(_gemDiff);
    AdManager::Instance().ResetInsterstitialDelay();
    _winState->GoLoadout();
}
