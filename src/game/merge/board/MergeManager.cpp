/*
 * Restores the board from the saved record on the first frame, merges equal crystals and adapts
 * the layout to tablets. New crystals go through PlaceNewChest, which draws one from the pool,
 * gives it to a cell and saves that cell; loading uses Hold alone and so writes nothing back.
 */
#include "game/merge/board/MergeManager.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Button.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/WeaponStats.h"
#include "game/runner/player/WeaponManager.h"
#include "game/services/popups/CrystalPopup.h"

using namespace engine;

void MergeManager::OnEnable() {
    FreeRvChest();
    DataManager::Instance().LoadData();
    // Price and crystal level derive from this count, so it has to be loaded before OfferVideoSoon
    // below compares the price with the coins.
    _totalPurchasedChest = DataManager::Instance().TotalPurchasedChest;
    if (WeaponManager::HasInstance()) WeaponManager::Instance().ActivateCurrentSlot();
    RestartOffers();
    OfferVideoSoon();
}

void MergeManager::OnFirstFrame() {
    RefreshChestLevelText();
    LoadGridData();
}

void MergeManager::LoadGridData() {
    DataManager& data = DataManager::Instance();
    data.LoadData();
    for (const GridData& saved : data.GridData) {
        // A record whose ID matches no cell is passed over.
        if (const Ref<GridPart> cell = FindGrid(saved.ID)) cell->Hold(GetChest(saved.Level));
    }
    if (_weaponStats) _weaponStats->Refresh();
}

Ref<GridPart> MergeManager::FindGrid(std::string_view id) const {
    for (const Ref<GridPart>& cell : _allGridParts) {
        if (cell->ID == id) return cell;
    }
    return {};
}

bool MergeManager::IsFree(const GridPart& cell) const {
    return cell.IsEmpty() && !IsOfferedOn(cell);
}

Ref<GridPart> MergeManager::_emptyGrid() const {
    for (const Ref<GridPart>& cell : _gridsThatCanBeCombined) {
        if (IsFree(*cell)) return cell;
    }
    return {};
}

int MergeManager::LookOfLevel(int level, int templateCount) {
    constexpr int RepeatedLooks = 7;
    // With 10 templates, level 10 takes index 9, level 11 takes 10 - 7 + 10 % 7 = 6, and level 15
    // takes 3. Fewer than seven templates could make the index negative.
    return level <= templateCount ? level - 1 : templateCount - RepeatedLooks + (level - 1) % RepeatedLooks;
}

Chest& MergeManager::GetChest(int level) const {
    const int look = LookOfLevel(level, _chests.Count());
    Chest& crystal = *LevelManager::Instance().GetOrAddPool(_chests[look]->Object(), {}, 0).Get().Get<Chest>();
    crystal.SetLevel(level);
    return crystal;
}

void MergeManager::PlaceNewChest(GridPart& cell, int level) const {
    cell.Hold(GetChest(level));
    DataManager::Instance().SaveGridPart(cell);
}

void MergeManager::MergeChest(GridPart& first, GridPart& second) {
    first.SetSelectable(true);
    second.SetSelectable(true);
    Chest& carried = *first.Chest();
    Chest& lying = *second.Chest();
    const int level = carried.Level();
    // Unequal crystals change nothing on the board: the carried one goes back to its own cell,
    // which still holds it.
    if (level != lying.Level()) {
        SoundManager::Play(&SoundManager::CrystalReturn);
        return carried.SetGridPosition(first);
    }

    carried.SendPool();
    lying.SendPool();
    first.SetChest(nullptr);
    first.RefreshSlotText();
    DataManager::Instance().RemoveGridPart(first);
    PlaceNewChest(second, level + 1);
    second.Merge();
    SoundManager::Play(&SoundManager::CrystalMerge);

    // The level compared is that of the two merged crystals, one below the result: merging two 3s
    // stores 3.
    if (level <= Prefs::GetInt(PreferenceKeys::HighestCrystalIndex)) return;
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, level);
    // The result has a template of its own only up to the last one. With 10 templates, 9 and 9
    // celebrate the tenth look; 10 and 10 reuse an earlier look and stay quiet.
    if (level < _chests.Count()) Celebrate("crystal");
}

void MergeManager::Celebrate(std::string_view kind) const {
    if (_crystalPopup) _crystalPopup->ShowPopup(kind);
    SoundManager::Play(&SoundManager::CrystalOrTierOrHandPopUpState);
}

void MergeManager::ReadyTabletUI() {
    constexpr int Columns = 6;
    constexpr Vec3 Pitch{1.35f, 0, 0};
    // The buttons are lowered relative to where they stand, so a second pass would lower them
    // again.
    if (_tabletUiReady) return;
    SetActive(_chestLines, false);
    const Cells& cells = _gridsThatCanBeCombined;
    if (cells.empty() || CpiManager::Instance().CpiModeActive) return;

    // The lower two rows each gain a cell at both ends.
    const Vec3 starts[] = {cells[4]->Object().LocalPosition() - Pitch, cells[8]->Object().LocalPosition() - Pitch};
    // Needs twelve cells. Both row starts were read beforehand, because this loop moves cells 4
    // and 8 themselves.
    for (int i = 0; i < 2 * Columns; ++i) {
        cells[i]->Object().SetLocalPosition(starts[i / Columns] + Pitch * float(i % Columns));
    }

    // Taken once before the loop, as the battle button is the first to move.
    const float height = _battleButton->Object().LocalPosition().y - _tabletButtonDrop;
    for (const Ref<Button>& button : {_battleButton, _buyButton}) {
        const Vec3 at = button->Object().LocalPosition();
        button->Object().SetLocalPosition({at.x, height, at.z});
    }
    _tabletUiReady = true;
}

void MergeManager::SlideMergeArea(bool left) {
    constexpr float Way = 15.5f;
    tween::MoveLocalX(*_weaponsContainer, _weaponsContainer->LocalPosition().x + (left ? -Way : Way), 0.5f);
}
