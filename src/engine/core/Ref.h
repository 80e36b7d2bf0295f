#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Fault.h"

namespace engine {

/// A place in a table, and which of that place's successive tenants is meant. All zero means none.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    auto operator<=>(const Handle&) const = default;
};

/// Something that a `Ref` can point at: a scene object or a component. Main thread only.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    Handle Id() const { return _id; }
    /// How the log names it.
    virtual std::string Describe() const = 0;

protected:
    Entity();
    Entity(const Entity& source);

private:
    Handle _id;
};

namespace detail {

struct EntitySlot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
    uint32_t copy = 0;  ///< While an object is being copied: the slot set aside for this entity's copy.
};

extern EntitySlot* entitySlots;
extern bool copying;  ///< An object is being copied, so copy constructors are building its twin.

inline Entity* Resolve(Handle id) {
    const EntitySlot& slot = entitySlots[id.index];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

/// Sets aside the slot that the copy of `source` will take; from here until `ForgetCopy` references are redirected.
void ReserveCopy(const Entity& source);
void ForgetCopy(const Entity& source);
Handle Redirect(Handle id);

[[noreturn]] void ThrowEmptyRef(const char* signature);

}  // namespace detail

/// A reference to a scene object or component that reads as none once that is destroyed. Following an empty one is a
/// fault. It owns nothing, may name an incomplete type or an interface, and when its holder is copied as part of an
/// object, a reference into that object becomes a reference into the copy.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? AsEntity(*target).Id() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : _id(other.Id()) {}

    Ref(const Ref& other) : _id(detail::copying ? detail::Redirect(other._id) : other._id) {}
    Ref(Ref&&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) = default;

    explicit operator bool() const { return detail::Resolve(_id); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Pointer();
        if (!target) detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
        return *target;
    }

    /// Null when empty. Good until the end of the frame.
    T* Pointer() const {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<T*>(detail::Resolve(_id));
        } else {
            return dynamic_cast<T*>(detail::Resolve(_id));
        }
    }

    /// The same target as another type, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(_id));
    }

    Handle Id() const { return _id; }

    friend bool operator==(const Ref& a, const Ref& b) { return detail::Resolve(a._id) == detail::Resolve(b._id); }
    friend bool operator<(const Ref& a, const Ref& b) { return a._id < b._id; }

private:
    static const Entity& AsEntity(const T& target) { return dynamic_cast<const Entity&>(target); }

    Handle _id;
};

/// The handle of something that is running, such as a tween. A copied object starts with none of its source's.
struct RunningHandle : Handle {
    RunningHandle(Handle id = {}) : Handle(id) {}
    RunningHandle(const RunningHandle& other) : Handle(detail::copying ? Handle{} : Handle(other)) {}
    RunningHandle& operator=(const RunningHandle&) = default;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().index; }
};
