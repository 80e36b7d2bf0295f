#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Calls its listeners in joining order. They may join and leave meanwhile: a raise goes through the list as it was.
/// A listener is given as the arguments of a `Callback`, and leaves by itself when its owner is destroyed.
///
///     EventManager::OnClickStart.Join(this, &BuffManager::MarkSession);
///     button.onClick.Wire(loadout, &LoadoutState::StartGame);
template <class... Args>
class Event {
public:
    constexpr Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    /// The copy of an object keeps what the scene wired, pointed at the copy, and none of those who joined.
    Event(const Event& source) {
        if (!source._listeners) return;
        for (const Listener& listener : *source._listeners) {
            if (listener.wired || !detail::copying) Edit().push_back(listener);
        }
    }

    /// Adds a listener at run time.
    template <class... Call>
    void Join(Call&&... call) {
        Edit().push_back({Callback<Args...>(std::forward<Call>(call)...), false});
    }

    /// Adds a listener that is part of the scene: it is copied with its object and outlasts `ClearJoined`.
    template <class... Call>
    void Wire(Call&&... call) {
        Edit().push_back({Callback<Args...>(std::forward<Call>(call)...), true});
    }

    /// Undoes one `Join` of that method.
    template <class Method>
    void Leave(const Entity* owner, Method method) {
        auto& listeners = Edit();
        const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Listener& listener) {
            return !listener.wired && listener.call.IsOwnedBy(owner) && listener.call.Key() == KeyOf(method);
        });
        if (found != listeners.end()) listeners.erase(found);
    }

    /// Undoes every `Join` of that owner.
    void Leave(const Entity* owner) {
        std::erase_if(Edit(),
                      [&](const Listener& listener) { return !listener.wired && listener.call.IsOwnedBy(owner); });
    }

    void ClearJoined() {
        std::erase_if(Edit(), [](const Listener& listener) { return !listener.wired; });
    }

    bool HasListeners() const { return _listeners && !_listeners->empty(); }

    void Raise(Args... args) const {
        const auto snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener.call(args...);
    }

private:
    struct Listener {
        Callback<Args...> call;
        bool wired;
    };
    using Listeners = std::vector<Listener>;

    /// The list, made our own first if a raise is going through it.
    Listeners& Edit() {
        if (!_listeners) _listeners = std::make_shared<Listeners>();
        if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.call; });
        return *_listeners;
    }

    std::shared_ptr<Listeners> _listeners;
};

}  // namespace engine
