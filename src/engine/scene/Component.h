#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"

namespace engine {

class Collider;
struct Collision;

/// One behaviour of a scene object. A subclass overrides the hooks it needs; they may be private. It is copied with
/// its object by its copy constructor, so members that must not be shared are wrapped in `Transient`.
class Component : public Entity {
public:
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    int Layer() const { return _object->Layer(); }
    bool HasTag(std::string_view tag) const { return _object->HasTag(tag); }
    Vec3 Position() const { return _object->Position(); }
    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return _object->GetInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParent() const {
        return _object->GetInParent<T>();
    }

    /// This as a T, or null. Much quicker than `dynamic_cast`, since each subclass is asked only once.
    template <class T>
    T* As();

    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActive(); }
    /// The enable or disable step runs inside this call.
    void SetEnabled(bool enabled);
    /// Destroys this component alone, at the end of the frame.
    void RemoveComponent();
    std::string Describe() const override;

    /// Runs a sequence up to its first wait. It ends when the object is deactivated, and cannot start on one that is.
    SequenceHandle Run(Sequence sequence);
    /// Runs a sequence that only its handle, or the destruction of this component, can end: for millisecond waits.
    SequenceHandle RunAsync(Sequence sequence);
    /// Those started with `Run`.
    void StopSequences();

    /// Calls a method of this component, or a lambda, after some game time, whether or not it is active then.
    template <class Action>
    void Schedule(float delaySeconds, Action action) {
        AddScheduled(delaySeconds, 0, CallOf(action));
    }
    template <class Action>
    void ScheduleRepeating(float delaySeconds, float intervalSeconds, Action action) {
        AddScheduled(delaySeconds, intervalSeconds, CallOf(action));
    }
    template <class Method>
    void CancelScheduled(Method method) {
        CancelScheduledKey(KeyOf(method));
    }
    void CancelScheduled();
    template <class Method>
    bool IsScheduled(Method method) const {
        return IsScheduledKey(KeyOf(method));
    }

    /// For the physics step: hands a contact to every component of an object, disabled ones too.
    static void SendTrigger(SceneObject& object, Collider& other, bool entered);
    static void SendCollision(SceneObject& object, const Collision& collision, bool entered);
    /// For the interface: tells the active and enabled components of an object that its collider was pressed.
    static void SendColliderPressed(SceneObject& object);

protected:
    Component() = default;
    Component(const Component& source) : Entity(source), _type(source._type), _enabled(source._enabled) {}

    /// The creation step: once, when the object first becomes active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame step.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if the creation step has run.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// A press that no interface element took and whose ray from the main camera met this object's own enabled
    /// collider first.
    virtual void OnColliderPressed() {}

    /// The application's calls, to the components of active objects.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Step { PhysicsStep, FrameStep, LateStep, StepCount };

    /// What the engine knows of a subclass: how to copy one, and which steps it need not be called for.
    struct Type {
        Component* (*copy)(const Component&);
        bool steps[StepCount];
        size_t index = _typeCount++;
    };
    static inline size_t _typeCount = 0;  ///< Every `Type` is made before the program starts.

    template <class T>
    struct TypeOf;

    template <class T, class Result>
    Callback<> CallOf(Result (T::*method)()) {
        return {static_cast<T*>(this), method};
    }
    template <class T, class Result>
    Callback<> CallOf(Result (T::*method)() const) {
        return {static_cast<T*>(this), method};
    }
    template <class Action>
    Callback<> CallOf(Action action) {
        return {this, std::move(action)};
    }

    void AddScheduled(float delaySeconds, float intervalSeconds, Callback<> call);
    void CancelScheduledKey(const MethodKey& key);
    bool IsScheduledKey(const MethodKey& key) const;

    SceneObject* _object = nullptr;
    const Type* _type = nullptr;
    int _placeInStep[StepCount] = {};  ///< In the world's lists, while it is running.
    int _sequenceCount = 0;
    int _scheduledCount = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;  ///< Between its enable and disable steps.
    bool _started = false;  ///< The first-frame step has run.
    bool _removed = false;
};

template <class T>
T* Component::As() {
    enum Answer : uint8_t { Unasked, No, Yes };
    static std::vector<Answer> answers(_typeCount);
    Answer& answer = answers[_type->index];
    if (answer == Unasked) answer = dynamic_cast<T*>(this) ? Yes : No;
    if (answer == No) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(this);
    } else {
        return dynamic_cast<T*>(this);
    }
}

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    static_cast<Component*>(component)->_type = &Component::TypeOf<T>::Value;
    Attach(std::unique_ptr<Component>(component));
    return *component;
}

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (T* found = component->template As<T>()) return found;
    }
    return {};
}

template <class T>
T& SceneObject::GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
    if (Ref<T> found = Get<T>()) return found;
    for (const auto& child : _children) {
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        if (Ref<T> found = child->GetInChildren<T>(inactive)) return found;
    }
    return {};
}

template <class T>
Ref<T> SceneObject::GetInParent() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
}

template <class T>
List<Ref<T>> SceneObject::GetAll() const {
    List<Ref<T>> all;
    for (const auto& component : _components) {
        if (T* found = component->template As<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
List<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
    List<Ref<T>> all = GetAll<T>();
    for (const auto& child : _children) {
        if (inactive == Inactive::Skip && !child->_activeSelf) continue;
        for (const Ref<T>& found : child->GetAllInChildren<T>(inactive)) all.push_back(found);
    }
    return all;
}

/// Switches the object of a component that may not be there.
template <std::derived_from<Component> T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->Object().SetActive(active);
}

}  // namespace engine

// Last, because the formatter loses its way in these requires-expressions and spoils whatever follows them.
// clang-format off
template <class T>
struct engine::Component::TypeOf {
    using Inherited = void (Component::*)();
    static Component* Copy(const Component& source) { return new T(static_cast<const T&>(source)); }
    // An override either has another type than the hook it replaces or cannot be named from here.
    static inline const Type Value{Copy, {!requires(Inherited hook) { hook = &T::OnPhysicsStep; },
                                          !requires(Inherited hook) { hook = &T::OnFrame; },
                                          !requires(Inherited hook) { hook = &T::OnLateFrame; }}};
};
