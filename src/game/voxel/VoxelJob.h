#pragma once

#include "engine/jobs/Job.h"

namespace voxel {

/// Runs one `Work`, a plain value with an `Execute`, on a worker again and again. The work owns all that it reads and
/// writes, and can be reached only through `Completed`, so the two threads never meet in it. Destroying this waits.
template <class Work>
class VoxelJob {
public:
    VoxelJob(const VoxelJob&) = delete;

protected:
    explicit VoxelJob(Work work = {}) : _work(std::move(work)) {}
    ~VoxelJob() = default;

    void Schedule() {
        _handle = engine::Job::Start([&work = _work] { work.Execute(); });
    }
    bool IsDone() const { return _handle.IsDone(); }
    /// Waits, unless `IsDone` has said that there is no need.
    Work& Completed() {
        _handle.Complete();
        return _work;
    }

private:
    Work _work;
    engine::Job _handle;  ///< After the work, so that it is waited for before that goes.
};

}  // namespace voxel
