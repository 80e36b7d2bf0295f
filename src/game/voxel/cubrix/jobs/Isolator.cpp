/*
 * Finds the groups of solid cells that nothing holds up and copies each into a grid of its own.
 * The labelling job writes one label for each cell, and those labels drive both the emptying of a
 * grid and the cutting job, which makes one fragment of each island. The cutting job reads a grid
 * of its own, so the source may be emptied before it runs.
 */
#include "game/voxel/cubrix/jobs/Isolator.h"

using namespace engine;
using voxel::ForCells;
using voxel::IslandSearch;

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
static_assert(Empty == IslandSearch::Empty && Kept == IslandSearch::Anchored &&
              FirstIsland == IslandSearch::FirstIsland);

bool LiesOnSide(Int3 cell, Int3 length, IsolationOrigin side) {
    if (side == IsolationOrigin::None) return false;
    // The sides are numbered in pairs: 3 gives axis 1 and, being odd, its first cell, while 4
    // gives axis 2 and its last.
    const int axis = int(side) / 2;
    const bool isFarSide = int(side) % 2 == 0;
    return cell[axis] == (isFarSide ? length[axis] - 1 : 0);
}

}  // namespace

void CCL_Job::Execute() {
    // With no side to hold things up, the first solid cell does.
    bool wantsFirstCell = originType == IsolationOrigin::None;
    search.Search(
        length, [this](int index) { return inputVoxels[index].active; },
        [&](Int3 cell) { return std::exchange(wantsFirstCell, false) || LiesOnSide(cell, length, originType); });

    constexpr IslandSearch::Label LastLabel = std::numeric_limits<Label>::max();
    // Labels 2 to 65535 have room for 65534 islands. The cells of further ones become `Empty`
    // below, since a plain cast would turn 65537 into `Kept`.
    ranOutOfLabels = search.IslandCount() > int(LastLabel) - FirstIsland + 1;
    labeling.resize(inputVoxels.size());
    for (int index = 0; index < int(labeling.size()); ++index) {
        const IslandSearch::Label label = search.LabelOf(index);
        labeling[index] = label <= LastLabel ? Label(label) : Empty;
    }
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
    // A second pass, because the box must be final before a cell can be placed in it. An island
    // from (2, 0, 3) to (4, 1, 3) gets 3 * 2 * 1 cells; the resize does nothing after its first
    // cell.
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
