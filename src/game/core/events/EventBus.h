#pragma once

#include <typeindex>

#include "engine/Core.h"

// A general bus, keyed by the type of the event. The game's own signals use the hub in flow/EventManager.h, which is
// why this one's EventManager stays in its namespace.

namespace KorvelEngine::Scripts::Managers::Helpers {

struct EventListenerBase {
    virtual ~EventListenerBase() = default;
};

template <class T>
struct IEventListener : EventListenerBase {
    virtual void OnGameEvent(const T& event) = 0;
};

/// Hands each event to the listeners of its type, in joining order. A listener must leave before it is destroyed.
class EventManager {
public:
    template <class T>
    static void AddListener(IEventListener<T>& listener) {
        Add(typeid(T), listener);
    }
    template <class T>
    static void RemoveListener(IEventListener<T>& listener) {
        Remove(typeid(T), listener);
    }
    static bool SubscriptionExists(std::type_index type, const EventListenerBase& receiver);

    /// Listeners may join and leave meanwhile; one that has left is not called.
    template <class T>
    static void TriggerEvent(const T& event) {
        for (EventListenerBase* listener : ListenersOf(typeid(T)))
            if (SubscriptionExists(typeid(T), *listener)) static_cast<IEventListener<T>*>(listener)->OnGameEvent(event);
    }

private:
    static void Add(std::type_index type, EventListenerBase& listener);
    static void Remove(std::type_index type, EventListenerBase& listener);
    static engine::List<EventListenerBase*> ListenersOf(std::type_index type);
};

/// Joining and leaving from the listener's point of view.
struct EventRegister {
    template <class T>
    using Delegate = engine::Function<void(const T&)>;

    template <class T>
    static void EventStartListening(IEventListener<T>& listener) {
        EventManager::AddListener(listener);
    }
    template <class T>
    static void EventStopListening(IEventListener<T>& listener) {
        EventManager::RemoveListener(listener);
    }
};

/// An event that is nothing but a name.
struct GameEvent {
    std::string EventName;

    static void Trigger(std::string name) { EventManager::TriggerEvent(GameEvent{std::move(name)}); }
};

}  // namespace KorvelEngine::Scripts::Managers::Helpers

using KorvelEngine::Scripts::Managers::Helpers::EventListenerBase;
using KorvelEngine::Scripts::Managers::Helpers::EventRegister;
using KorvelEngine::Scripts::Managers::Helpers::GameEvent;
using KorvelEngine::Scripts::Managers::Helpers::IEventListener;

namespace KorvelEngine::Scripts::Tools {

/// A component that hears named events while it is enabled.
class GameEventListener : public engine::Component, public IEventListener<GameEvent> {
protected:
    void OnEnable() override { EventRegister::EventStartListening<GameEvent>(*this); }
    void OnDisable() override { EventRegister::EventStopListening<GameEvent>(*this); }
};

}  // namespace KorvelEngine::Scripts::Tools

using KorvelEngine::Scripts::Tools::GameEventListener;
