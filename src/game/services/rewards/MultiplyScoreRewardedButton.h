#pragma once

#include "game/services/rewards/RewardedButton.h"

class WinState;

/// The win screen's offer to multiply the run's coins and gems by whatever a swinging needle points at.
class MultiplyScoreRewardedButton : public RewardedButton {
public:
    /// The needle is in a zone while it leans less than `degrees` either way, and in no earlier one.
    struct Zone {
        float degrees, multiplier;
    };
    static constexpr Zone Zones[] = {{10, 3}, {36, 2}, {360, 1.5f}};

    engine::Ref<WinState> _winState;
    engine::Ref<engine::SceneObject> _handle;  ///< The needle, which turns about z and may sway by itself.
    engine::Ref<engine::Text> _coinText, _gemText;

    /// Hides the whole offer, which stops the needle where it is.
    void OnRewardedButtonClicked() override;
    void RewardPlayer() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    float Multiplier() const;
    void HoldNeedle(bool held);

    int _coinCount = 0, _gemCount = 0;  ///< What the run earned.
    int _coinDiff = 0, _gemDiff = 0;    ///< What the offer would add.
    engine::Vec3 _shownAngles{};        ///< The needle's, as last drawn.
    bool _needleHeld = false;
};
