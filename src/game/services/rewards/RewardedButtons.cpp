/*
 * Gives each kind of rewarded button its payment, mostly through the manager that keeps what is
 * paid. RewardPlayer runs from RewardedButton::AdWatched once enough videos or tickets are
 * counted; some then also close the popup that made the offer, or hide the button itself.
 */
#include "game/services/rewards/RewardedButtons.h"

#include "game/core/data/DataManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/merge/board/MergeManager.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/runner/player/Player.h"
#include "game/services/ads/AdManager.h"
#include "game/services/energy/EnergyManager.h"
#include "game/services/offers/DoubleHandManager.h"
#include "game/services/popups/CrystalPopup.h"

void AddHand5MinRewardedButton::OnRewardedButtonClicked() {
    // Stricter than the base: a ticket alone does not pass while no video is ready, and none is
    // spent while DoubleHandActiveUntil is set.
    if (DoubleHandManager::Instance().DoubleHandActiveUntil || !AdManager::Instance().IsRewardedAdReady()) return;
    RewardedButton::OnRewardedButtonClicked();
}

void AddHand5MinRewardedButton::RewardPlayer() {
    DoubleHandManager::Instance().ActivateDoubleHand(5);
}

void AddHandRewardedButton::RewardPlayer() {
    GameManager::Instance().Player->HitGate(GateEnumType::AddWeapon, 0);
    Object().SetActive(false);
}

void CrystalRewardedButton::RewardPlayer() {
    MergeManager::Instance().GetRvChest();
}

void EnergyRewardedButton::RewardPlayer() {
    EnergyManager::Instance().IncreaseEnergy(amountToRestore);
    // Shown whatever _showConfetti says, and during a run too.
    GameManager::Instance().ShowConfetti();
    EnergyManager::Instance().HidePopUpEnergy();
}

void GiftRewardedButton::RewardPlayer() {
    for (int gift = 0; gift < GiftCount; ++gift) DataManager::Instance().AddGift(0);
    MergeManager::Instance().SetButton();
    _crystalPopup->HidePopup();
}

void PetChestRewarded::RewardPlayer() {
    PetItemEconomy::Instance().RewardedChest();
}

void SkinRewardedButton::RewardPlayer() {
    DataManager& data = DataManager::Instance();
    // With no current skin nothing is unlocked, yet the popup still closes.
    if (const SkinTexture* skin = CustomizeManager::Instance().CurrentSkin()) {
        data.UnlockSkin(skin->Name);
        CustomizeManager::Instance().RefreshUi();
    }
    // Closing adds 1 again. The skin has left the locked list, so the same index is the next one's.
    --data.SkinIndex;
    // Relies on the popup being open under its skin header: an index of 4 became 3 above and is 4
    // again after this.
    _crystalPopup->HidePopup();
}

void TierUpRewardedButton::RewardPlayer() {
    MergeManager::Instance().TierUp();
    GameManager::Instance().HidePopup(_popup);
    _loadoutState->CheckTierUpBtn();
}

void UpgradeRewardedButton::RewardPlayer() {
    MergeManager::Instance().BuyChest();
}
