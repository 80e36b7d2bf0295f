#pragma once

#include <type_traits>

namespace engine {

/// A member that belongs to one live component and starts afresh in its copies: a job, a cache, a place in a system.
/// It is used just as the type it wraps.
template <class T>
struct Transient : T {
    using T::T;
    using T::operator=;
    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
};

template <class T>
requires std::is_scalar_v<T>
struct Transient<T> {
    Transient(T initial = {}) : value(initial) {}
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = default;
    operator T() const { return value; }
    T operator->() const { return value; }

    T value{};  ///< Zero in a copy.
};

}  // namespace engine
