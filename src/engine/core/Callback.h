#pragma once

#include <array>
#include <bit>

#include "engine/core/Function.h"
#include "engine/core/Ref.h"

namespace engine {

/// Tells one method from another, so that a listener can leave and a scheduled call be cancelled by name.
using MethodKey = std::array<uintptr_t, 2>;

template <class F>
MethodKey KeyOf(const F& action) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return std::bit_cast<MethodKey>(action);
    } else {
        return {};
    }
}

/// A call to be made later on behalf of an owner: dropped if the owner is gone by then, and contained if it faults.
///
///     Callback<bool> done{this, &Shop::OnVideoClosed};
///     Callback<bool> done{this, [this](bool watched) { ... }};
///     Callback<> open{manager, &GameManager::ShowPopup, popupRef};   // arguments may be bound, by value
///
/// The action may leave out the arguments that it is offered.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// With no owner. What `action` captures must outlive it, or be a `Ref`.
    template <class F>
    requires(!std::is_same_v<F, Callback> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
        Callback(F action)
        : _call([action = std::move(action)](Entity*, Args... args) mutable { Offer(action, args...); }) {}

    template <class T, class F, class... Bound>
    Callback(T* owner, F action, Bound... bound) : _owner(owner), _owned(true), _key(KeyOf(action)) {
        if constexpr (!std::is_member_function_pointer_v<F>) {
            _call = [action = std::move(action)](Entity*, Args... args) mutable { Offer(action, args...); };
        } else {
            _call = [action, bound...](Entity* self, [[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<F, T*, const Bound&..., Args&...>) {
                    (static_cast<T*>(self)->*action)(bound..., args...);
                } else {
                    (static_cast<T*>(self)->*action)(bound...);
                }
            };
        }
    }
    template <std::derived_from<Entity> T, class F, class... Bound>
    Callback(T& owner, F action, Bound... bound) : Callback(&owner, std::move(action), std::move(bound)...) {}
    template <class T, class F, class... Bound>
    Callback(const Ref<T>& owner, F action, Bound... bound)
        : Callback(&*owner, std::move(action), std::move(bound)...) {}

    /// False when empty or when the owner is gone; calling it is then harmless.
    explicit operator bool() const { return _call && (!_owned || _owner); }

    void operator()(Args... args) const {
        Entity* owner = _owner.Pointer();
        if (*this) Contain(owner, [&] { _call(owner, args...); });
    }

    bool IsOwnedBy(const Entity* owner) const { return _owner.Id() == owner->Id(); }
    const MethodKey& Key() const { return _key; }

private:
    template <class F>
    static void Offer(F& action, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<F&, Args&...>) {
            action(args...);
        } else {
            action();
        }
    }

    Ref<Entity> _owner;
    bool _owned = false;
    MethodKey _key{};
    Function<void(Entity*, Args...)> _call;
};

}  // namespace engine
