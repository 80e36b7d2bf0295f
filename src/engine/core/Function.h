/*
 * Wraps a callable in a buffer of its own and reaches it through a table of three functions made
 * for its type. `_kind` points to the table that fits what the buffer holds, and null means empty;
 * Hold, Take and Clear keep the two in step.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/Fault.h"

namespace engine {

template <class Signature>
class Function;

/// Like std::function, but with room inside for the few references a game callback holds, so that starting a tween
/// or scheduling a call does not allocate. Calling an empty one is a fault.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Function> && std::is_invocable_r_v<Result, F&, Args...>) Function(F callable) {
        // Larger or more strictly aligned callables go into a std::function, which is then held in
        // the buffer like any other callable.
        if constexpr (sizeof(F) <= Capacity && alignof(F) <= alignof(void*)) {
            Hold(std::move(callable));
        } else {
            Hold(std::function<Result(Args...)>(std::move(callable)));
        }
    }

    // If the copy throws, the destructor does not run, so `_kind` may be set beforehand.
    Function(const Function& other) : _kind(other._kind) {
        if (_kind) _kind->copy(other._storage, _storage);
    }
    Function(Function&& other) noexcept { Take(other); }
    // Taking `other` by value serves copy and move alike and makes self-assignment harmless.
    Function& operator=(Function other) noexcept {
        Clear();
        Take(other);
        return *this;
    }
    ~Function() { Clear(); }

    explicit operator bool() const { return _kind; }
    Result operator()(Args... args) const {
        if (!_kind) throw Fault("called an empty function");
        return _kind->call(_storage, std::forward<Args>(args)...);
    }

private:
    static constexpr size_t Capacity = 56;

    struct Kind {
        Result (*call)(void*, Args&&...);
        void (*copy)(void* from, void* to);
        // Destroys the callable at `from`, after moving it to `moveTo` unless that is null.
        void (*release)(void* from, void* moveTo);
    };

    template <class F>
    struct KindOf {
        static Result Call(void* self, Args&&... args) {
            // The cast lets a void signature discard what the callable returns.
            return static_cast<Result>((*static_cast<F*>(self))(std::forward<Args>(args)...));
        }
        static void Copy(void* from, void* to) { new (to) F(*static_cast<const F*>(from)); }
        static void Release(void* from, void* moveTo) {
            if (moveTo) new (moveTo) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        }
        static constexpr Kind Table{Call, Copy, Release};
    };

    template <class F>
    void Hold(F callable) {
        new (_storage) F(std::move(callable));
        // Set last, so that a constructor that throws leaves this empty.
        _kind = &KindOf<F>::Table;
    }
    void Take(Function& other) {
        _kind = std::exchange(other._kind, nullptr);
        if (_kind) _kind->release(other._storage, _storage);
    }
    void Clear() {
        // Emptied before the callable is destroyed, so a destructor that comes back here does not
        // release it twice.
        if (_kind) std::exchange(_kind, nullptr)->release(_storage, nullptr);
    }

    const Kind* _kind = nullptr;
    // Mutable because a const call may still change the callable's own state.
    alignas(void*) mutable std::byte _storage[Capacity];
};

}  // namespace engine
