#pragma once

#include <exception>

#include "engine/core/SlotPool.h"
#include "engine/core/System.h"
#include "engine/scene/Component.h"

namespace engine {

/// Resumes sequences and makes scheduled calls when their time has come. The game reaches it through `Component`.
class Scheduler : public System {
public:
    Scheduler();
    void Run(Stage stage) override;

    /// An `async` sequence goes on while its object is inactive.
    Handle Start(Component& owner, Sequence sequence, bool async);
    bool IsRunning(Handle id) { return _routines.Find(id); }
    void Stop(Handle id);
    /// Room for that many more to run at once without allocating.
    void Reserve(int count);
    void StopSequences(Component& owner, bool asyncToo);

    void Schedule(Component& owner, float delaySeconds, float intervalSeconds, Callback<> call);
    /// Every call of `owner` when `key` is null.
    void Cancel(Component& owner, const MethodKey* key);
    bool IsScheduled(const Component& owner, const MethodKey& key);

    // From inside the sequence that is running.
    void Suspend(const detail::Wait& wait);
    void Enter(std::coroutine_handle<> inner);
    void Fail(std::exception_ptr error) { _current->error = std::move(error); }

private:
    static constexpr int MaxNesting = 8;

    struct Routine {
        Component* owner = nullptr;
        std::coroutine_handle<> frames[MaxNesting];  ///< The sequence itself, which it owns, then those it awaits.
        int depth = 0;
        detail::Wait wait{};
        double dueTime = 0;
        int64_t waitFrame = 0;
        std::exception_ptr error;
        bool async = false;
        bool executing = false;
    };
    using RoutineSlot = SlotPool<Routine>::Slot;

    struct Timer {
        Component* owner = nullptr;
        Callback<> call;
        double dueTime = 0;
        float intervalSeconds = 0;  ///< 0 for a single call.
    };
    using TimerSlot = SlotPool<Timer>::Slot;

    bool IsDue(RoutineSlot& routine, Stage stage);
    void Resume(RoutineSlot& routine);
    void Retire(RoutineSlot& routine);
    void Retire(TimerSlot& timer);
    void RunTimers();

    SlotPool<Routine> _routines;
    SlotPool<Timer> _timers;
    Routine* _current = nullptr;
};

}  // namespace engine
