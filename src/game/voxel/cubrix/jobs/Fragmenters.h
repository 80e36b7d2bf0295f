#pragma once

#include <utility>

#include "game/voxel/VoxelJob.h"
#include "game/voxel/cubrix/jobs/Interfaces.h"

namespace Cubrix::Jobs::Fragmenter {

/// A hit, as it was before its cells were emptied, and what is cut out of it.
struct FragmenterJob {
    VoxelData grid;
    std::vector<int> removedVoxels;
    Fragments output;

protected:
    /// Leaves in the list only the solid cells, and in the grid only those that are listed.
    void KeepOnlySolidHits();
    /// Takes the voxel out of the grid, so that it goes into one piece only. Empty beyond the grid's far sides.
    Voxel Take(engine::Int3 cell);
    engine::Int3 CellOf(int index) const { return VoxelData::To3D(index, grid.length); }
};

/// Makes one piece of the whole hit.
struct SingleFragmenterJob : FragmenterJob {
    static constexpr bool MakesSingleVoxels = false;

    void Configure(const FragmenterSettings&) {}
    void Execute();
};

/// Makes pieces that spread from random voxels of the hit, each an eighth of a ball at most.
struct SphereFragmenterJob : FragmenterJob {
    static constexpr bool MakesSingleVoxels = false;

    SphereFragmenterData settings;
    uint32_t seed = 0;

    /// Also draws the seed, so it is for the main thread.
    void Configure(const FragmenterSettings& fragmentData);
    void Execute();

private:
    void CutPiece(engine::Int3 corner, int radius);
};

/// Picks random voxels of the hit.
struct VoxelFragmenterJob : FragmenterJob {
    static constexpr bool MakesSingleVoxels = true;

    float cover = 0;
    uint32_t seed = 0;

    /// Also draws the seed, so it is for the main thread.
    void Configure(const FragmenterSettings& fragmentData);
    void Execute();
};

/// Runs one of the jobs above for each hit on a voxel object.
template <class Work>
class FragmenterOf final : public IFragmenter, voxel::VoxelJob<Work> {
public:
    void StartFragmenting(const VoxelData& data, std::span<const int> removedVoxels,
                          const FragmenterSettings& fragmentData) override {
        Work& work = this->Completed();
        work.Configure(fragmentData);
        work.grid = data;
        work.removedVoxels.assign(removedVoxels.begin(), removedVoxels.end());
        this->Schedule();
    }
    bool IsFinished() const override { return this->IsDone(); }
    Fragments CreateFragments() override { return std::exchange(this->Completed().output, {}); }
    bool UseVoxelFragments() const override { return Work::MakesSingleVoxels; }
};

using SingleFragmenter = FragmenterOf<SingleFragmenterJob>;
using SphereFragmenter = FragmenterOf<SphereFragmenterJob>;
using VoxelFragmenter = FragmenterOf<VoxelFragmenterJob>;

}  // namespace Cubrix::Jobs::Fragmenter
