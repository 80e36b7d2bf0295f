#pragma once

#include <utility>

#include "game/voxel/VoxelJob.h"
#include "game/voxel/cubrix/data/Settings.h"
#include "game/voxel/cubrix/jobs/Interfaces.h"
#include "game/voxel/meshing/IslandSearch.h"

namespace Cubrix::Jobs::Simple {

/// Empties the cells of every island, on the calling thread.
void VoxelOverride(std::span<Voxel> voxels, std::span<const Label> labels);

}  // namespace Cubrix::Jobs::Simple

namespace Cubrix::Jobs::Isolator {

/// Labels the groups of solid cells that touch face to face.
struct CCL_Job {
    engine::Int3 length;
    IsolationOrigin originType = IsolationOrigin::YNeg;
    std::vector<Voxel> inputVoxels;
    std::vector<Label> labeling;
    bool ranOutOfLabels = false;

    void Execute();

    voxel::IslandSearch search;  ///< Kept for its memory.
};

/// The island search of one voxel object.
class CCL_Isolator final : public IVoxIsolation, voxel::VoxelJob<CCL_Job> {
public:
    CCL_Isolator(IsolationOrigin origin, const VoxelData& data) : VoxelJob({data.length, origin}) {}

    void Begin(const VoxelData& data) override {
        Completed().inputVoxels = data.voxels;
        Schedule();
    }
    bool IsFinished() const override { return IsDone(); }
    std::span<const Label> GetResults() override { return Completed().labeling; }
    /// There were more islands than labels. The rest are labelled `Empty`, and left for another search to find.
    bool HasMoreIslands() { return Completed().ranOutOfLabels; }
};

/// Copies each island into a grid of its own.
struct IsolationProcessorJob {
    VoxelData grid;  ///< As it first was. Cells only ever become empty, so it still holds every island's colours.
    std::vector<Label> isolationData;
    Fragments output;

    void Execute();
};

/// Cuts out the islands of one voxel object.
class IsolationProcessor final : voxel::VoxelJob<IsolationProcessorJob> {
public:
    explicit IsolationProcessor(const VoxelData& data) : VoxelJob({.grid = data}) {}

    void ProcessIsolationData(std::span<const Label> labels) {
        Completed().isolationData.assign(labels.begin(), labels.end());
        Schedule();
    }
    bool ProcessorCompleted() const { return IsDone(); }
    Fragments CreateFragments() { return std::exchange(Completed().output, {}); }
};

}  // namespace Cubrix::Jobs::Isolator
