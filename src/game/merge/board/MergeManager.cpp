#include "game/merge/board/MergeManager.h"

#include "game/merge/board/GridPart.h"

engine::Ref<GridPart> MergeManager::FindGrid(std::string_view id) const {
    for (const auto& cell : _allGridParts) {
        if (cell->ID == id) return cell;
    }
    return {};
}
