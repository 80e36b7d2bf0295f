/*
 * Forwards a component's requests to the `World`, which handles its activity and removal, and to
 * the `Scheduler`, which handles sequences and timed calls. The static senders go the other way
 * and hand contacts and presses to the components of an object in their stored order.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before `Attach` has set the object only the flag is stored; `Attach` then settles the
    // component with it.
    if (_object) Use<World>().Settle(*this);
}

void Component::RemoveComponent() {
    Use<World>().Doom(*this, 0);
}

std::string Component::Describe() const {
    // The demangled name is allocated with malloc, hence the `std::free` deleter. It is null on
    // failure, which the fallback text covers.
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    return fmt::format("{} of {}", type ? type.get() : "a component", _object->Describe());
}

SequenceHandle Component::Run(Sequence sequence) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a sequence.
    if (_object->IsActive()) return Use<Scheduler>().Start(*this, std::move(sequence), false);
    Log::Warning("{} cannot start a sequence while it is inactive", Describe());
    return {};
}

SequenceHandle Component::RunAsync(Sequence sequence) {
    return Use<Scheduler>().Start(*this, std::move(sequence), true);
}

void Component::StopSequences() {
    // The false is the flag that `Run` passes to `Start`; `RunAsync` passes true.
    Use<Scheduler>().StopSequences(*this, false);
}

void Component::AddScheduled(float delaySeconds, float intervalSeconds, Callback<> call) {
    Use<Scheduler>().Schedule(*this, delaySeconds, intervalSeconds, std::move(call));
}

void Component::CancelScheduled() {
    Use<Scheduler>().Cancel(*this, nullptr);
}
void Component::CancelScheduledKey(const MethodKey& key) {
    Use<Scheduler>().Cancel(*this, &key);
}
bool Component::IsScheduledKey(const MethodKey& key) const {
    return Use<Scheduler>().IsScheduled(*this, key);
}

void Component::SendTrigger(SceneObject& object, Collider& other, bool entered) {
    // The count is taken once, so a component that a hook adds does not receive this contact.
    // `SendColliderPressed` reads it anew each round and does reach such a component.
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& receiver = object.ComponentAt(i);
        Contain(&receiver, [&] { entered ? receiver.OnTriggerEnter(other) : receiver.OnTriggerExit(other); });
    }
}

void Component::SendColliderPressed(SceneObject& object) {
    // A press may switch off what it pressed, and the components after it then hear nothing.
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& receiver = object.ComponentAt(i);
        if (receiver.IsActiveAndEnabled()) Contain(&receiver, [&] { receiver.OnColliderPressed(); });
    }
}

void Component::SendCollision(SceneObject& object, const Collision& collision, bool entered) {
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        Component& receiver = object.ComponentAt(i);
        Contain(&receiver,
                [&] { entered ? receiver.OnCollisionEnter(collision) : receiver.OnCollisionExit(collision); });
    }
}

}  // namespace engine
