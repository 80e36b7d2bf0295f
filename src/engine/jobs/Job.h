#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Work running on a worker thread. It must own what it writes, read only what nobody changes, and never touch a
/// scene object. The main thread asks `IsDone` once a frame, calls `Complete`, and only then reads the results.
/// Copies of a `Job` mean the same work; the last one to go waits for it. An empty one counts as done.
class Job {
public:
    Job() = default;

    /// Starts `work` as soon as `after` has finished.
    static Job Start(std::function<void()> work, const Job& after = {});

    /// In lockstep it answers false in the frame the job started and true from the next, waiting if it must.
    bool IsDone() const;
    /// Waits for it. Whatever the work threw is thrown again here.
    void Complete() const;
    /// As `Complete`, but does the work on this thread if no worker has taken it up yet, which on a busy machine can
    /// take longer than a small job itself.
    void CompleteHere() const;

    /// Milliseconds that the main thread has spent waiting for jobs only to keep in lockstep.
    static double LockstepWaitMilliseconds();

private:
    struct State;

    std::shared_ptr<State> _state;
};

/// Calls `body` for each index from 0 up to `count` on all the workers, and returns when they are through.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace engine
