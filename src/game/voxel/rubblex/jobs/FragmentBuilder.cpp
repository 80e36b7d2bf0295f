/*
 * Ranks the filled slots by their squared distance to the target and puts out the indexes of the
 * nearest.
 */
#include "game/voxel/rubblex/jobs/FragmentBuilder.h"

#include <algorithm>

using namespace engine;

namespace Rubblex {

void FragmentJob::Execute() {
    std::vector<std::pair<float, int>> byDistance;
    for (int i = 0; i < int(positions.size()); ++i) {
        if (!positions[i]) continue;
        const Vec3 offset = *positions[i] - targetPoint;
        byDistance.emplace_back(glm::dot(offset, offset), i);
    }
    // A negative count becomes 0, and one that is too large takes all filled slots.
    const int count = std::clamp(getCount, 0, int(byDistance.size()));
    // Pairs compare by distance and then by slot, which settles ties.
    std::ranges::partial_sort(byDistance, byDistance.begin() + count);
    for (int i = 0; i < count; ++i) outputIndex.push_back(byDistance[i].second);
}

}  // namespace Rubblex
