#pragma once

#include "engine/storage/Archive.h"

/// The saved record of one occupied cell of the merge board.
struct GridData {
    std::string ID;
    int Level = 0;         ///< Of the crystal on the cell.
    int UpgradeIndex = 0;  ///< The upgrade step that a slot cell shows; -1 for a plain cell.
    int HighestLevel = 0;  ///< The highest level for which hero experience was granted.

    void Fields(engine::Archive& archive) {
        archive("ID", ID)("Level", Level)("UpgradeIndex", UpgradeIndex)("HighestLevel", HighestLevel);
    }
    bool operator==(const GridData&) const = default;
};
