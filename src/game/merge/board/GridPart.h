#pragma once

#include "engine/Core.h"
#include "game/merge/board/GridData.h"

class Slot;

/// A cell of the merge board: a plain one, or one that carries a hero's weapon slot.
class GridPart : public engine::Component {
public:
    std::string ID;
    engine::Ref<::Slot> _slot;  ///< None on a plain cell.

    engine::Ref<::Slot> Slot() const { return _slot; }
    bool HasSlot() const { return bool(_slot); }
    /// The cell as it is saved.
    GridData Record() const { return {.ID = ID, .UpgradeIndex = -1}; }
};
