#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/voxel/VoxelJob.h"

namespace Rubblex {

/// Sorts the active cells of a grid into the groups that hang together.
struct CollapseJob {
    using Groups = std::vector<std::vector<int>>;

    std::vector<int> voxels;  ///< 1 for an active cell.
    engine::Int3 size;
    Groups sortedVoxels;  ///< In the order of their first cells.

    void Execute();
};

/// One search for what has come loose. It starts at once.
class CollapseBuilder final : voxel::VoxelJob<CollapseJob> {
public:
    CollapseBuilder(std::vector<int> voxels, engine::Int3 size) : VoxelJob({std::move(voxels), size}) { Schedule(); }

    bool IsCompleted() const { return IsDone(); }
    /// Waits for the search and lets go of its memory.
    CollapseJob::Groups GetResult() { return std::exchange(Completed(), {}).sortedVoxels; }
};

}  // namespace Rubblex
