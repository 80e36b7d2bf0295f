/*
 * Runs coroutines and timed calls for components, one pass per stage. `Start` puts a sequence in a
 * slot and runs it at once up to its first wait; later passes ask `IsDue` and call `Resume`. While
 * a sequence runs, `_current` points to its routine, and its awaits come back through the `detail`
 * functions to `Suspend` or `Enter`, which write to that routine. `Retire` ends a routine or timer
 * and lowers its owner's count, which lets stopping and cancelling return early.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

using Kind = detail::Wait::Kind;

/// Frame times are floats, so thirty sixtieths of a second may fall a hair short of a half.
constexpr double Slack = 1e-5;

double ClockOf(Kind kind) {
    return kind == Kind::Seconds ? Time::PreciseNow() : Time::PreciseUnscaledNow();
}

Stage StageOf(Kind kind) {
    return kind == Kind::Milliseconds ? Stage::MillisecondWaits
           : kind == Kind::EndOfFrame ? Stage::EndOfFrameWaits
                                      : Stage::Sequences;
}

/// Spare coroutine frames by size, so that a sequence that has run before starts without allocating.
class FramePool {
public:
    ~FramePool() {
        for (auto& spares : _spares) {
            for (void* frame : spares) ::operator delete(frame);
        }
    }

    void* Take(size_t size) {
        auto& spares = SparesFor(size);
        // Sizes share a list by whole granules, and a block is made large enough for any of them:
        // 300 bytes gives list 2 and a block of 384, which fits frames from 256 to 383 bytes.
        if (spares.empty()) return ::operator new((size / Granule + 1) * Granule);
        void* frame = spares.back();
        spares.pop_back();
        return frame;
    }
    void Give(void* frame, size_t size) { SparesFor(size).push_back(frame); }

private:
    static constexpr size_t Granule = 128;

    std::vector<void*>& SparesFor(size_t size) {
        if (size / Granule >= _spares.size()) _spares.resize(size / Granule + 1);
        return _spares[size / Granule];
    }

    std::vector<std::vector<void*>> _spares;
};

FramePool framePool;

}  // namespace

Scheduler::Scheduler() {
    for (Stage stage : {Stage::MillisecondWaits, Stage::ScheduledCalls, Stage::Sequences, Stage::EndOfFrameWaits})
        Join(stage);
}

void Scheduler::Reserve(int count) {
    _routines.Reserve(size_t(std::max(count, 0)));
}

void Scheduler::Run(Stage stage) {
    if (stage == Stage::ScheduledCalls) return RunTimers();
    _routines.ForEach([&](RoutineSlot& routine) {
        // `live` is read after `IsDue`, since a condition's test may have ended the sequence, and
        // its frame is then gone.
        if (IsDue(routine, stage) && routine.live) Resume(routine);
    });
    _routines.Sweep();
}

Handle Scheduler::Start(Component& owner, Sequence sequence, bool async) {
    RoutineSlot& routine = _routines.Add();
    routine.owner = &owner;
    routine.async = async;
    routine.frames[routine.depth++] = sequence.Release();
    ++owner._sequenceCount;
    Resume(routine);
    return routine.id;
}

void Scheduler::Stop(Handle id) {
    if (RoutineSlot* routine = _routines.Find(id)) Retire(*routine);
}

void Scheduler::StopSequences(Component& owner, bool asyncToo) {
    if (owner._sequenceCount == 0) return;
    _routines.ForEach([&](RoutineSlot& routine) {
        if (routine.owner == &owner && (asyncToo || !routine.async)) Retire(routine);
    });
}

bool Scheduler::IsDue(RoutineSlot& routine, Stage stage) {
    const detail::Wait& wait = routine.wait;
    if (StageOf(wait.kind) != stage) return false;
    if (wait.kind == Kind::EndOfFrame) return true;
    if (wait.kind != Kind::Condition)
        return Time::Frame() > routine.waitFrame && ClockOf(wait.kind) + Slack >= routine.dueTime;

    bool over = false;
    routine.executing = true;  // The test lives in the sequence's frame, and may end the sequence.
    const bool sound = Contain(routine.owner, [&] { over = wait.isOver(wait.condition); });
    routine.executing = false;
    // A stop from within the test cleared `live` but left the frame standing because of
    // `executing`; this second call destroys it.
    if (!sound || !routine.live) Retire(routine);
    return over;
}

void Scheduler::Resume(RoutineSlot& routine) {
    // A running sequence may start another, so the outer routine is put back afterwards.
    Routine* outer = std::exchange(_current, &routine);
    routine.executing = true;
    // Go down into awaited sequences and back up as they end, until one of them really waits.
    while (routine.depth > 0 && !routine.error) {
        const int depth = routine.depth;
        routine.frames[depth - 1].resume();
        // With A awaiting B, depth goes from 1 to 2 and the loop resumes B; when B is done, depth
        // is 1 again and A goes on past its await. A frame neither deeper nor done is at a real
        // wait.
        if (routine.depth > depth) continue;
        if (!routine.frames[depth - 1].done()) break;
        --routine.depth;
    }
    routine.executing = false;
    _current = outer;

    const std::exception_ptr error = routine.error;
    if (error || routine.depth == 0 || !routine.live) Retire(routine);
    if (error) Contain(routine.owner, [&] { std::rethrow_exception(error); });
}

// May be called twice for one routine: the count falls once, and a frame that is executing is left
// for `Resume` or `IsDue` to destroy when it has come to rest. Destroying the outermost frame also
// ends the awaited ones, which belong to the `Sequence` objects being awaited.
void Scheduler::Retire(RoutineSlot& routine) {
    if (std::exchange(routine.live, false)) --routine.owner->_sequenceCount;
    if (!routine.executing && routine.frames[0]) std::exchange(routine.frames[0], nullptr).destroy();
}

void Scheduler::Suspend(const detail::Wait& wait) {
    _current->wait = wait;
    _current->dueTime = ClockOf(wait.kind) + wait.seconds;
    _current->waitFrame = Time::Frame();
}

void Scheduler::Enter(std::coroutine_handle<> inner) {
    // The started sequence counts too, so seven nested awaits fit inside it and the eighth throws
    // into the sequence that awaits.
    if (_current->depth == MaxNesting) throw Fault("sequences are nested too deeply");
    _current->frames[_current->depth++] = inner;
}

void Scheduler::Schedule(Component& owner, float delaySeconds, float intervalSeconds, Callback<> call) {
    static_cast<Timer&>(_timers.Add()) = {&owner, std::move(call), Time::PreciseNow() + delaySeconds, intervalSeconds};
    ++owner._scheduledCount;
}

void Scheduler::Cancel(Component& owner, const MethodKey* key) {
    if (owner._scheduledCount == 0) return;
    _timers.ForEach([&](TimerSlot& timer) {
        if (timer.owner == &owner && (!key || timer.call.Key() == *key)) Retire(timer);
    });
}

bool Scheduler::IsScheduled(const Component& owner, const MethodKey& key) {
    bool found = false;
    _timers.ForEach([&](TimerSlot& timer) { found |= timer.owner == &owner && timer.call.Key() == key; });
    return found;
}

void Scheduler::Retire(TimerSlot& timer) {
    timer.live = false;
    --timer.owner->_scheduledCount;
}

void Scheduler::RunTimers() {
    _timers.ForEach([this](TimerSlot& timer) {
        if (Time::PreciseNow() + Slack < timer.dueTime) return;
        // Counted from the due time, not from now, so lateness doesn't add up: due at 2.0 with
        // interval 0.5 and called at 2.01, it is next due at 2.5. After a long frame it catches up
        // one call per pass.
        timer.dueTime += timer.intervalSeconds;
        if (timer.intervalSeconds <= 0) Retire(timer);
        timer.call();
    });
    _timers.Sweep();
}

void detail::Wait::await_suspend(std::coroutine_handle<>) const {
    Use<Scheduler>().Suspend(*this);
}
void detail::EnterSequence(std::coroutine_handle<> inner) {
    Use<Scheduler>().Enter(inner);
}
void detail::FailSequence() {
    Use<Scheduler>().Fail(std::current_exception());
}
void detail::ReserveRoutines(int count) {
    Use<Scheduler>().Reserve(count);
}

void* detail::AllocateFrame(size_t size) {
    return framePool.Take(size);
}
void detail::FreeFrame(void* frame, size_t size) {
    framePool.Give(frame, size);
}

bool SequenceHandle::IsRunning() const {
    return Use<Scheduler>().IsRunning(_id);
}
void SequenceHandle::Stop() const {
    Use<Scheduler>().Stop(_id);
}

}  // namespace engine
