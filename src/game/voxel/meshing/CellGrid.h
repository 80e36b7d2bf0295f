#pragma once

#include <cstdint>
#include <vector>

#include "game/voxel/Cells.h"

namespace voxel {

/// What the face search looks at: a mesher's own copy of a grid, with each colour reduced to a number.
struct CellGrid {
    /// `Empty`, or one more than the colour's place in a palette. Faces merge where this is equal.
    using Cell = uint16_t;
    static constexpr Cell Empty = 0;

    engine::Int3 size;
    std::vector<Cell> cells;  ///< x runs fastest, then y, then z.

    Cell& At(engine::Int3 cell) { return cells[IndexOf(cell, size)]; }
    Cell At(engine::Int3 cell) const { return cells[IndexOf(cell, size)]; }
};

}  // namespace voxel
