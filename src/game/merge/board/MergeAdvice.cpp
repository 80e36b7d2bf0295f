/*
 * Looks for one useful drag and returns the first it finds: a merge into a hero's slot, then a
 * merge between plain cells, then a stronger crystal for the weaker slot. It only reads the board,
 * so it can be asked again after each move.
 */
#include "game/merge/board/MergeAdvice.h"

#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;
using Purpose = MergeAdvice::Purpose;

namespace {

int LevelOn(const Ref<GridPart>& cell) {
    return cell->IsEmpty() ? 0 : cell->Chest()->Level();
}

/// The last other cell of the board with the same crystal, so that merges gather towards the first cells.
Ref<GridPart> TwinOf(const Ref<GridPart>& cell) {
    // The search runs on after a match, so the last one wins. An empty cell counts as level 0 and
    // finds no twin.
    Ref<GridPart> twin;
    for (const Ref<GridPart>& other : MergeManager::Instance().GetMergeGrids()) {
        if (other != cell && !other->IsEmpty() && LevelOn(other) == LevelOn(cell)) twin = other;
    }
    return twin;
}

}  // namespace

std::optional<MergeAdvice> AdviseMove() {
    const MergeManager& board = MergeManager::Instance();
    const MergeManager::Cells& cells = board.GetMergeGrids();
    const List<Ref<Slot>>& slots = WeaponManager::Instance().CurrentSlots();
    // Both lists need at least one entry, since the minimum or maximum of an empty range is
    // undefined.
    const Ref<GridPart> weaker =
        std::ranges::min(slots, {}, [](const Ref<Slot>& slot) { return slot->CurrentLevel(); })->GridPart();
    const Ref<GridPart> best = std::ranges::max(cells, {}, LevelOn);

    for (const Ref<Slot>& slot : slots) {
        if (const Ref<GridPart> twin = TwinOf(slot->GridPart())) return {{Purpose::Merge, twin, slot->GridPart()}};
    }
    for (const Ref<GridPart>& cell : cells) {
        if (const Ref<GridPart> twin = TwinOf(cell)) return {{Purpose::Merge, twin, cell}};
    }
    // With a best crystal of 5, an empty slot that starts at 6 gets no advice.
    if (LevelOn(best) <= LevelOn(weaker) || !weaker->IsValid(LevelOn(best))) return std::nullopt;
    if (weaker->IsEmpty()) return {{Purpose::FillSlot, best, weaker}};

    // Crystals do not swap, so the weaker one has to make way first.
    if (const Ref<GridPart> free = board._emptyGrid()) return {{Purpose::ClearSlot, weaker, free}};
    return std::nullopt;
}
