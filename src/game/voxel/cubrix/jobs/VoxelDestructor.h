#pragma once

#include "game/voxel/VoxelJob.h"
#include "game/voxel/cubrix/jobs/Interfaces.h"

namespace Cubrix::Jobs::Destruction {

/// Lists the cells inside a shape. It never sees the grid, only its length.
struct DestructorJob {
    engine::Int3 length;
    DestructionData shape;
    std::vector<int> outputIndex;

    void Execute();
};

/// The hit test of one voxel object.
class VoxelDestructor final : public IDestructor, voxel::VoxelJob<DestructorJob> {
public:
    explicit VoxelDestructor(engine::Int3 length) : VoxelJob({.length = length}) {}

    void Prepare(const DestructionData& data) override {
        Completed().shape = data;
        Schedule();
    }
    const std::vector<int>& GetData() override { return Completed().outputIndex; }
    bool isFinished() const override { return IsDone(); }
};

}  // namespace Cubrix::Jobs::Destruction
