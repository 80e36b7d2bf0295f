#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "game/voxel/VoxelJob.h"

namespace Rubblex {

/// Lists the fragments nearest to a point: nearest first, and of equals the lower index.
struct FragmentJob {
    std::vector<std::optional<engine::Vec3>> positions;  ///< None for an empty slot.
    engine::Vec3 targetPoint;
    int getCount = 1;
    std::vector<int> outputIndex;  ///< Shorter than `getCount` when there are fewer fragments.

    void Execute();
};

/// One search for the fragments that a hit releases. It starts at once.
class FragmentBuilder final : voxel::VoxelJob<FragmentJob> {
public:
    FragmentBuilder(std::vector<std::optional<engine::Vec3>> positions, int count, engine::Vec3 targetPoint)
        : VoxelJob({std::move(positions), targetPoint, count}) {
        Schedule();
    }

    /// Both wait for the search and let go of its memory.
    std::vector<int> GetFragments() { return std::exchange(Completed(), {}).outputIndex; }
    void Dispose() { Completed() = {}; }
};

}  // namespace Rubblex
