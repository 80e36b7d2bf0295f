#pragma once

#include "engine/core/Math.h"

// How every grid lies in memory: x runs fastest, then y, then z. Saved damage and fragment files hold these indexes.

namespace voxel {

inline int IndexOf(engine::Int3 cell, engine::Int3 size) {
    return cell.x + size.x * (cell.y + size.y * cell.z);
}

inline engine::Int3 CellOf(int index, engine::Int3 size) {
    return {index % size.x, index / size.x % size.y, index / (size.x * size.y)};
}

inline bool IsInside(engine::Int3 cell, engine::Int3 size) {
    return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size.x && cell.y < size.y && cell.z < size.z;
}

/// Calls `visit` with each cell of a grid and its index, in index order.
template <class Visit>
void ForCells(engine::Int3 size, Visit visit) {
    int index = 0;
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) visit(engine::Int3(x, y, z), index++);
        }
    }
}

}  // namespace voxel
