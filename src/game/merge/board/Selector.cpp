/*
 * Turns pointer input into drags between the cells of the merge board. Each frame OnFrame cancels,
 * presses, holds or releases, and _firstGrid being set is what marks a drag in progress. Release
 * settles the drop as a refusal, a move to an empty cell or a merge, and then refreshes the stats.
 * Every way out passes through CancelDrag, which clears both cells and puts a crystal still owned
 * by the first one back in place.
 */
#include "game/merge/board/Selector.h"

#include "engine/ui/Pointer.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/flow/MenuButtons.h"
#include "game/core/sound/SoundManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/board/WeaponStats.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

bool Selector::TakesInput() const {
    return _canSelect && !GameManager::Instance().PopupActive;
}

Ref<GridPart> Selector::SelectGrid() const {
    const auto hit = Physics::Raycast(MergeCamera->ScreenPointToRay(Input::PointerPosition()), Infinity, _gridLayer);
    return hit ? hit->collider->Get<GridPart>() : nullptr;
}

void Selector::OnFrame() {
    if (!TakesInput()) return CancelDrag();
    if (Input::PointerPressed()) return Press();
    if (!_firstGrid) return;
    Input::PointerHeld() ? Hold() : Release();
}

void Selector::Press() {
    CancelDrag();
    // Closing a popup hands the board its input back, even when another tab or popup still covers it.
    if (IsPointerOverInterface()) return;
    _firstGrid = SelectGrid();
    // An empty cell stays remembered as _firstGrid, because Hold needs it to fill an empty slot in
    // debug mode.
    if (!_firstGrid || _firstGrid->IsEmpty()) return;
    _firstGrid->SetSelectable(false);
    SoundManager::Play(&SoundManager::CrystalLift);
}

void Selector::Hold() {
    if (!_firstGrid->IsEmpty()) {
        _secondGrid = SelectGrid();
        const Vec3 pointer{Input::PointerPosition(), _mousePositionDistance};
        _firstGrid->Chest()->FollowMousePosition(MergeCamera->ScreenToWorldPoint(pointer));
    } else if (_debugLevels && _firstGrid->HasSlot()) {
        // One below the slot's lowest level, since the release adds one.
        _firstGrid->SetChest(MergeManager::Instance().GetChest(std::max(1, _firstGrid->MinLevel() - 1)));
    }
}

void Selector::Release() {
    // CancelDrag clears both members, so the checks after it work on these copies. Comparing the
    // first cell's crystal with the carried one then tells whether the drop was sent back.
    const Ref<GridPart> from = _firstGrid, onto = _secondGrid;
    const Ref<Chest> carried = from->Chest();
    if (IsDropRefused()) {
        if (!_firstGrid->IsEmpty()) SoundManager::Play(&SoundManager::CrystalReturn);
        if (_debugLevels && !_firstGrid->IsEmpty()) MergeManager::Instance().MergeChest(*_firstGrid, *_firstGrid);
    } else if (_secondGrid->IsEmpty()) {
        Move();
    } else {
        MergeManager::Instance().MergeChest(*_firstGrid, *_secondGrid);
    }
    CancelDrag();
    // A slot that sends a crystal back says why, where the player has just let go.
    if (carried && onto && onto != from && onto->HasSlot() && from->Chest() == carried)
        onto->Slot()->ShowRefusal(carried->Level());
    else if (onto && onto->HasSlot() && !onto->IsEmpty() && MenuButtons::Instance().loadoutState)
        MenuButtons::Instance().loadoutState->NoteSlotFilled();
    _weaponStats->Refresh();
    if (const Ref<Hand> hand = WeaponManager::Instance().WeaponPrefab()) hand->ResetColors(true);
}

bool Selector::IsDropRefused() const {
    if (!_secondGrid || _firstGrid->IsEmpty()) return true;
    if (_secondGrid->IsEmpty() && !_secondGrid->IsValid(_firstGrid->Chest()->Level())) return true;
    // An offered chest is handed to its cell by SetChest only in GetRvChest, so the offer needs a
    // check of its own beside the tests for an empty cell.
    return MergeManager::Instance().IsOfferedOn(*_secondGrid);
}

void Selector::Move() {
    // Taken before the first cell is cleared, as its Chest() is null afterwards. That emptied cell
    // also keeps CancelDrag from pulling the crystal back.
    Chest& crystal = *_firstGrid->Chest();
    _firstGrid->SetChest(nullptr);
    _firstGrid->RefreshSlotText();
    _secondGrid->Hold(crystal);
    DataManager::Instance().RemoveGridPart(*_firstGrid);
    DataManager::Instance().SaveGridPart(*_secondGrid);
    SoundManager::Play(_secondGrid->HasSlot() ? &SoundManager::CrystalSlot : &SoundManager::CrystalPlace);
    if (CpiManager::Instance().CpiModeActive) WeaponManager::Instance().WeaponPrefab()->Animator->SetTrigger("Attack");
}

/// Whatever crystal the pressed cell still has goes back onto it.
void Selector::CancelDrag() {
    _secondGrid = nullptr;
    const Ref<GridPart> cell = std::exchange(_firstGrid, nullptr);
    if (!cell) return;
    cell->SetSelectable(true);
    if (!cell->IsEmpty()) cell->Chest()->SetGridPosition(cell);
}
