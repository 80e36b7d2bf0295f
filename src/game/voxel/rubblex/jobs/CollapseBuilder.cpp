/*
 * Labels the connected groups of nonzero cells with an island search, then deals the cell indexes
 * out to one list for each group, in rising order.
 */
#include "game/voxel/rubblex/jobs/CollapseBuilder.h"

#include "game/voxel/meshing/IslandSearch.h"

using namespace engine;
using voxel::IslandSearch;

namespace Rubblex {

void CollapseJob::Execute() {
    IslandSearch search;
    search.Search(
        size, [this](int index) { return voxels[index] != 0; }, [](Int3) { return false; });

    sortedVoxels.resize(size_t(search.IslandCount()));
    for (int index = 0; index < int(voxels.size()); ++index) {
        // Labels count from FirstIsland, the lists from 0.
        if (voxels[index]) sortedVoxels[search.LabelOf(index) - IslandSearch::FirstIsland].push_back(index);
    }
}

}  // namespace Rubblex
