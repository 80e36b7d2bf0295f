#include "engine/jobs/Job.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/jobs/Workers.h"

namespace engine {
namespace {

double lockstepWaitMilliseconds = 0;

/// What the main thread and a worker share of one job. Every hand-over goes through its mutex.
class Task : public std::enable_shared_from_this<Task> {
public:
    void Prepare(std::function<void()> work, Task* after) {
        {
            const std::lock_guard lock(_mutex);
            _work = std::move(work);
        }
        if (!after || !after->AddFollower(shared_from_this())) Enqueue();
    }

    bool IsFinished() {
        const std::lock_guard lock(_mutex);
        return _finished;
    }

    std::exception_ptr Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _finished; });
        return _error;
    }

    std::exception_ptr RunHereOrWait() {
        std::unique_lock lock(_mutex);
        // A follower that is not queued yet still waits for what it follows, so only a queued job may be taken.
        std::function<void()> work = _queued ? std::exchange(_work, nullptr) : nullptr;
        lock.unlock();
        if (work) Run(std::move(work));
        return Wait();
    }

private:
    bool AddFollower(std::shared_ptr<Task> follower) {
        const std::lock_guard lock(_mutex);
        if (!_finished) _followers.push_back(std::move(follower));
        return !_finished;
    }

    void Enqueue() {
        {
            const std::lock_guard lock(_mutex);
            _queued = true;
        }
        {
            Queue& queue = TheQueue();
            const std::lock_guard lock(queue.mutex);
            queue.tasks.push_back(shared_from_this());
        }
        workers::Call(ExecuteOldest);
    }

    static void ExecuteOldest() {
        Queue& queue = TheQueue();
        std::unique_lock lock(queue.mutex);
        const std::shared_ptr<Task> task = std::move(queue.tasks.front());
        queue.tasks.pop_front();
        lock.unlock();
        task->Execute();
    }

    void Execute() {
        std::unique_lock lock(_mutex);
        std::function<void()> work = std::exchange(_work, nullptr);
        lock.unlock();
        // Nothing is left when the thread that waits for it has done it already.
        if (work) Run(std::move(work));
    }

    void Run(std::function<void()> work) {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        work = nullptr;  // What it captured is released before anyone hears that it is done.

        std::unique_lock lock(_mutex);
        _error = std::move(error);
        _finished = true;
        const auto followers = std::move(_followers);
        _changed.notify_all();
        lock.unlock();
        for (const auto& follower : followers) follower->Enqueue();
    }

    struct Queue {
        std::mutex mutex;
        std::deque<std::shared_ptr<Task>> tasks;  ///< A worker has been called for each.
    };

    /// A job done by the thread that waited for it leaves its worker's call behind, which may come as late as while
    /// the program exits, after its statics are gone. So the queue is never destroyed.
    static Queue& TheQueue() {
        static Queue& queue = *new Queue;
        return queue;
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _work;
    std::vector<std::shared_ptr<Task>> _followers;
    std::exception_ptr _error;
    bool _queued = false;  ///< Whatever it follows is done, and a worker has been called for it.
    bool _finished = false;
};

}  // namespace

struct Job::State {
    ~State() { task->Wait(); }

    std::shared_ptr<Task> task = std::make_shared<Task>();
    int64_t startFrame = Time::Frame();
};

Job Job::Start(std::function<void()> work, const Job& after) {
    Job job;
    job._state = std::make_shared<State>();
    job._state->task->Prepare(std::move(work), after._state ? after._state->task.get() : nullptr);
    return job;
}

bool Job::IsDone() const {
    if (!_state) return true;
    if (!App::IsLockstep()) return _state->task->IsFinished();
    if (Time::Frame() == _state->startFrame) return false;

    const auto start = std::chrono::steady_clock::now();
    _state->task->Wait();
    lockstepWaitMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return true;
}

void Job::Complete() const {
    if (const std::exception_ptr error = _state ? _state->task->Wait() : nullptr) std::rethrow_exception(error);
}

void Job::CompleteHere() const {
    if (const std::exception_ptr error = _state ? _state->task->RunHereOrWait() : nullptr)
        std::rethrow_exception(error);
}

double Job::LockstepWaitMilliseconds() {
    return lockstepWaitMilliseconds;
}

void ParallelFor(int count, const std::function<void(int)>& body) {
    // Spells out the order that the workers keep anyway, so that the thread sanitizer can follow it.
    static std::atomic<unsigned> handOvers;
    const std::function<void(int)> each = [&body](int index) {
        handOvers.load(std::memory_order_acquire);
        body(index);
        handOvers.fetch_add(1, std::memory_order_release);
    };
    handOvers.fetch_add(1, std::memory_order_release);
    workers::CallForEach(count, each);
    handOvers.load(std::memory_order_acquire);
}

}  // namespace engine

#ifdef __SANITIZE_THREAD__
// The system's TBB is not built for the sanitizer, which cannot see how its workers order their own clean-up at exit.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libtbb.so\n";
}
#endif
