/*
 * Derives a crystal tier from the chests bought, and allows the offer when the final weapon slots
 * are all well ahead of it.
 */
#include "game/services/popups/TierUpPopup.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"

int TierUpPopup::ChestLevel() {
    constexpr int HighestTier = 60;
    return std::min(DataManager::Instance().TotalPurchasedChest / MergeManager::TierChestCount() + 1, HighestTier);
}

bool TierUpPopup::CanShown() {
    const auto& slots = WeaponManager::Instance().FinalWeaponSlots();
    const int tier = ChestLevel();
    // all_of holds for an empty list, hence the test before it. With a difference of 3 and tier 5,
    // a slot needs a MinLevel of 9 or more.
    return !slots.empty() && std::ranges::all_of(slots, [&](const engine::Ref<Slot>& slot) {
        return slot->MinLevel - tier > _tierDifferenceCheck;
    });
}

void TierUpPopup::OnEnable() {
    _currentTierText->text = std::to_string(ChestLevel());
    _nextTierText->text = std::to_string(ChestLevel() + 1);
}
