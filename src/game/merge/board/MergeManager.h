#pragma once

#include "game/core/flow/Singleton.h"

class GridPart;
class WeaponStats;

/// The merge board as a whole. Its object is active in the menu only.
class MergeManager : public PersistentSingleton<MergeManager> {
public:
    engine::List<engine::Ref<GridPart>> _allGridParts;  ///< The plain cells and every hero's slot cells.
    engine::Ref<::WeaponStats> _weaponStats;

    engine::Ref<::WeaponStats> WeaponStats() const { return _weaponStats; }
    engine::Ref<GridPart> FindGrid(std::string_view id) const;
    /// The level of the crystal that a purchase gives.
    int ChestLevel() const { return 1; }
    /// Withdraws the free crystal on offer.
    void FreeRvChest() {}
};
