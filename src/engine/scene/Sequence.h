#pragma once

#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {

/// What a suspended sequence is waiting for.
struct Wait {
    enum class Kind { Seconds, UnscaledSeconds, Milliseconds, EndOfFrame, Condition } kind;
    double seconds = 0;
    bool (*isOver)(void*) = nullptr;
    void* condition = nullptr;

    bool await_ready() const { return kind == Kind::Milliseconds && seconds <= 0; }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

void EnterSequence(std::coroutine_handle<> inner);
void ReserveRoutines(int count);
void FailSequence();
void* AllocateFrame(size_t size);
void FreeFrame(void* frame, size_t size);

}  // namespace detail

/// Steps written as a straight line, with `co_await` where time passes. Nothing happens until it is given to
/// `Component::Run` or `RunAsync`, or awaited by another sequence. Take its parameters by value: they outlive the
/// call. A lambda that captures must not be a sequence.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { detail::FailSequence(); }
        static void* operator new(size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* frame, size_t size) { detail::FreeFrame(frame, size); }
    };

    Sequence(Sequence&& other) noexcept : _frame(other.Release()) {}
    ~Sequence() {
        if (_frame) _frame.destroy();
    }

    std::coroutine_handle<> Release() { return std::exchange(_frame, nullptr); }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) const { detail::EnterSequence(_frame); }
    void await_resume() const {}

private:
    explicit Sequence(std::coroutine_handle<> frame) : _frame(frame) {}

    std::coroutine_handle<> _frame;
};

/// Makes room for that many more sequences to run at once, and keeps the frames of that many made by `make`, which
/// are let go unrun, so that as many of that kind start later without allocating. For while a level is built.
template <class Make>
void PrepareSequences(int count, Make make) {
    detail::ReserveRoutines(count);
    std::vector<Sequence> made;
    made.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) made.push_back(make());
}

/// Game time. Zero or less takes one frame.
inline detail::Wait Seconds(float seconds) {
    return {detail::Wait::Kind::Seconds, seconds};
}
inline detail::Wait UnscaledSeconds(float seconds) {
    return {detail::Wait::Kind::UnscaledSeconds, seconds};
}
inline detail::Wait NextFrame() {
    return Seconds(0);
}
inline detail::Wait EndOfFrame() {
    return {detail::Wait::Kind::EndOfFrame};
}
/// Unscaled, and resumed at the start of a frame. Zero or less goes on at once.
inline detail::Wait Milliseconds(double milliseconds) {
    return {detail::Wait::Kind::Milliseconds, milliseconds / 1000};
}

/// Waits until `test`, which is asked once a frame, answers true.
template <class Test>
class Until {
public:
    explicit Until(Test test) : _test(std::move(test)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> self) {
        detail::Wait{detail::Wait::Kind::Condition, 0, Ask, &_test}.await_suspend(self);
    }
    void await_resume() const {}

private:
    static bool Ask(void* test) { return bool((*static_cast<Test*>(test))()); }

    Test _test;
};

/// A started sequence, and the token by which it is cancelled. It may be awaited.
class SequenceHandle {
public:
    SequenceHandle(Handle id = {}) : _id(id) {}

    bool IsRunning() const;
    /// Harmless when it has ended. One that stops itself runs on to its next wait.
    void Stop() const;

    auto operator co_await() const { return Until(HasEnded{_id}); }

private:
    struct HasEnded {
        Handle id;
        bool operator()() const { return !SequenceHandle(id).IsRunning(); }
    };

    RunningHandle _id;
};

}  // namespace engine
