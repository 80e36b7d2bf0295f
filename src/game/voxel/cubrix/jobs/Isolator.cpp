#include "game/voxel/cubrix/jobs/Isolator.h"

using namespace engine;

namespace Cubrix::Jobs::Simple {

void VoxelOverride(std::span<Voxel> voxels, std::span<const Label> labels) {
    for (size_t i = 0; i < voxels.size(); ++i) {
        if (labels[i] >= IVoxIsolation::FirstIsland) voxels[i] = Voxel::emptyVoxel;
    }
}

}  // namespace Cubrix::Jobs::Simple

namespace Cubrix::Jobs::Isolator {
namespace {

constexpr Label Empty = IVoxIsolation::Empty, Kept = IVoxIsolation::Kept, FirstIsland = IVoxIsolation::FirstIsland;

/// Groups that have turned out to be one. Each points at an older one, and the oldest at itself.
struct Groups {
    std::vector<uint32_t>& parents;

    uint32_t Add() { return parents.emplace_back(uint32_t(parents.size())); }

    uint32_t Oldest(uint32_t group) {
        while (parents[group] != group) group = parents[group] = parents[parents[group]];
        return group;
    }

    /// Either may be `Empty`.
    uint32_t Join(uint32_t a, uint32_t b) {
        if (a == b || a == Empty || b == Empty) return std::max(a, b);
        a = Oldest(a), b = Oldest(b);
        return parents[std::max(a, b)] = std::min(a, b);
    }
};

bool LiesOnSide(Int3 cell, Int3 length, IsolationOrigin side) {
    if (side == IsolationOrigin::None) return false;
    const int axis = int(side) / 2;
    const bool isFarSide = int(side) % 2 == 0;
    return cell[axis] == (isFarSide ? length[axis] - 1 : 0);
}

template <class Visit>
void ForCells(Int3 length, Visit visit) {
    int index = 0;
    for (int z = 0; z < length.z; ++z) {
        for (int y = 0; y < length.y; ++y) {
            for (int x = 0; x < length.x; ++x) visit(Int3(x, y, z), index++);
        }
    }
}

}  // namespace

void CCL_Job::Execute() {
    // The side that holds things up is a group like any other, and without one the first group takes its number.
    parents = {Empty};
    Groups groups{parents};
    if (originType != IsolationOrigin::None) groups.Add();

    groupOfCell.assign(inputVoxels.size(), Empty);
    const Int3 step(1, length.x, length.x * length.y);
    ForCells(length, [&](Int3 cell, int index) {
        if (!inputVoxels[index].active) return;
        uint32_t group = LiesOnSide(cell, length, originType) ? Kept : Empty;
        for (int axis = 0; axis < 3; ++axis) {
            if (cell[axis] > 0) group = groups.Join(group, groupOfCell[index - step[axis]]);
        }
        groupOfCell[index] = group == Empty ? groups.Add() : group;
    });

    // From here on a group's entry is its label. A parent is older than its child, so it has got its own already.
    uint32_t nextLabel = FirstIsland;
    ranOutOfLabels = false;
    for (uint32_t group = FirstIsland; group < parents.size(); ++group) {
        if (parents[group] != group) {
            parents[group] = parents[parents[group]];
        } else if (nextLabel <= std::numeric_limits<Label>::max()) {
            parents[group] = nextLabel++;
        } else {
            parents[group] = Empty;
            ranOutOfLabels = true;
        }
    }
    labeling.resize(groupOfCell.size());
    std::ranges::transform(groupOfCell, labeling.begin(), [this](uint32_t group) { return Label(parents[group]); });
}

void IsolationProcessorJob::Execute() {
    struct Island {
        Int3 min{std::numeric_limits<int>::max()}, max;
        std::vector<Voxel> cells;

        Int3 Size() const { return max - min + 1; }
    };
    std::vector<Island> islands;
    const auto forIslandCells = [&](auto visit) {
        ForCells(grid.length, [&](Int3 cell, int index) {
            if (isolationData[index] < FirstIsland) return;
            const size_t number = isolationData[index] - FirstIsland;
            if (number >= islands.size()) islands.resize(number + 1);
            visit(islands[number], cell, index);
        });
    };

    forIslandCells([](Island& island, Int3 cell, int) {
        island.min = glm::min(island.min, cell);
        island.max = glm::max(island.max, cell);
    });
    forIslandCells([this](Island& island, Int3 cell, int index) {
        const Int3 size = island.Size();
        island.cells.resize(size_t(size.x * size.y * size.z));
        island.cells[VoxelData::To1D(cell - island.min, size)] = grid.voxels[index];
    });

    output = {};
    for (Island& island : islands) {
        output.positions.emplace_back(island.min);
        output.pieces.emplace_back(std::move(island.cells), grid.palette, island.Size());
    }
}

}  // namespace Cubrix::Jobs::Isolator
