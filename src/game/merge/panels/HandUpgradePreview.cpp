/*
 * Chooses how much of each upgrade picture a player may see. An area copies the hero indexes into
 * its previews, and each preview then works out its state from them and, for the newest hero, from
 * its slot's record.
 */
#include "game/merge/panels/HandUpgradePreview.h"

#include "engine/ui/Image.h"
#include "game/core/data/DataManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"

using namespace engine;

void HandUpgradePreview::SetImage(const Sprite& picture) {
    UpgradeImage->sprite = UpgradeImageMask->sprite = picture;
}

void HandUpgradePreview::SetSide(ShootSide side) {
    constexpr float LineOffset = 80;
    Side = side;
    const bool left = side == ShootSide::Left;
    Line->SetLocalAngles({0, 0, left ? 0 : -180}).SetLocalPosition({left ? LineOffset : -LineOffset, 0, 0});
}

void HandUpgradePreview::SetState(::IconStatus state) {
    IconStatus = state;
    const bool secret = state == IconStatus::LockedArea;
    SetActive(lockedMask, secret || state == IconStatus::UnlockedAreaHidden);
    SetActive(questionMark, secret);
    SetActive(fullBlackInside, secret);
    SetActive(UpgradeImage, !secret);
}

void HandUpgradePreview::GetGridData() {
    if (!gridPart) gridPart = MergeManager::Instance().FindGrid(gridId);
    // The slot's levels matter only for the newest unlocked hero; later heroes stay secret and
    // earlier ones count as complete.
    if (MaxWeaponIndex < ConnectedWeaponIndex) return SetState(IconStatus::LockedArea);
    if (MaxWeaponIndex > ConnectedWeaponIndex) return SetState(IconStatus::FullAchieved);
    const Slot& slot = *gridPart->Slot();
    // With MinLevel 3 and a highest level of 5, the previews at 0, 1 and 2 are reached and the one
    // at 3 stays masked.
    const bool reached = slot.HighestLevel() - slot.MinLevel >= Index;
    SetState(reached ? IconStatus::UnlockedAreaVisible : IconStatus::UnlockedAreaHidden);
}

void HandUpgradePreviewArea::CheckProgress() {
    const DataManager& data = DataManager::Instance();
    for (const Ref<HandUpgradePreview>& preview : SpawnedHandUpgradePreviews) {
        preview->CurrentWeaponIndex = data.WeaponIndex;
        preview->MaxWeaponIndex = data.WeaponMaxIndex;
        preview->ConnectedWeaponIndex = weaponIndex;
        // Must follow the assignments above, since the preview decides from its own copies of the
        // indexes.
        preview->GetGridData();
    }
}

void HandUpgradePreviewArea::SetImages() {
    for (int i = 0; i < HandUpgradeImages.Count(); ++i) {
        // Pairs by position, so every picture that is set needs a spawned preview at the same
        // index.
        if (HandUpgradeImages[i]) SpawnedHandUpgradePreviews[i]->SetImage(HandUpgradeImages[i]);
    }
}
