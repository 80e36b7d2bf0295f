#pragma once

#include "game/services/rewards/RewardedButton.h"

class CrystalPopup;
class LoadoutState;

/// Five minutes of double hand. It needs a video to be ready even when a ticket will pay.
class AddHand5MinRewardedButton : public RewardedButton {
public:
    void OnRewardedButtonClicked() override;
    void RewardPlayer() override;
};

/// One more hand in the row; then the button goes.
class AddHandRewardedButton : public RewardedButton {
public:
    void RewardPlayer() override;
};

/// The free crystal that lies on the merge board.
class CrystalRewardedButton : public RewardedButton {
public:
    void RewardPlayer() override;
};

/// Energy, from the popup that says it has run out.
class EnergyRewardedButton : public RewardedButton {
public:
    int amountToRestore = 2;

    void RewardPlayer() override;
};

/// The unlock popup's gift crystals.
class GiftRewardedButton : public RewardedButton {
public:
    static constexpr int GiftCount = 3;

    engine::Ref<CrystalPopup> _crystalPopup;

    void RewardPlayer() override;
};

/// A free pet chest.
class PetChestRewarded : public RewardedButton {
public:
    void RewardPlayer() override;
};

/// The skin that the unlock popup offers.
class SkinRewardedButton : public RewardedButton {
public:
    engine::Ref<CrystalPopup> _crystalPopup;

    void RewardPlayer() override;
};

/// The next tier of crystals, from the popup that offers it.
class TierUpRewardedButton : public RewardedButton {
public:
    engine::Ref<engine::SceneObject> _popup;
    engine::Ref<LoadoutState> _loadoutState;

    void RewardPlayer() override;
};

/// One press of the merge board's buy button.
class UpgradeRewardedButton : public RewardedButton {
public:
    void RewardPlayer() override;
};
