/*
 * Keeps a list of listener pointers for each event type, which the header's templates fill, empty
 * and walk through. The listeners are not owned.
 */
#include "game/core/events/EventBus.h"

#include <map>

#include "engine/core/System.h"

using namespace engine;

namespace KorvelEngine::Scripts::Managers::Helpers {
namespace {

/// A system, so that the subscriptions end with the runtime.
struct Subscriptions : System {
    std::map<std::type_index, List<EventListenerBase*>> _subscribersList;
};

auto& Subscribers() {
    return Use<Subscriptions>()._subscribersList;
}

}  // namespace

void EventManager::Add(std::type_index type, EventListenerBase& listener) {
    // Joining twice has no effect, so a listener hears each event once.
    if (!SubscriptionExists(type, listener)) Subscribers()[type].push_back(&listener);
}

void EventManager::Remove(std::type_index type, EventListenerBase& listener) {
    const auto entry = Subscribers().find(type);
    if (entry == Subscribers().end()) return;
    entry->second.Remove(&listener);
    if (entry->second.empty()) Subscribers().erase(entry);
}

bool EventManager::SubscriptionExists(std::type_index type, const EventListenerBase& receiver) {
    const auto entry = Subscribers().find(type);
    return entry != Subscribers().end() && std::ranges::find(entry->second, &receiver) != entry->second.end();
}

// Returns a copy, because a handler that joins or leaves during TriggerEvent changes the stored
// list and would upset a loop running over it.
List<EventListenerBase*> EventManager::ListenersOf(std::type_index type) {
    const auto entry = Subscribers().find(type);
    return entry == Subscribers().end() ? List<EventListenerBase*>() : entry->second;
}

}  // namespace KorvelEngine::Scripts::Managers::Helpers
