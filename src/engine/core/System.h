#pragma once

#include <memory>

namespace engine {

/// The parts of one frame, in order.
enum class Stage {
    Input,
    Services,  ///< Service callbacks, finished jobs and scene loads.
    MillisecondWaits,
    FirstFrames,
    PhysicsSteps,   ///< The components' `OnPhysicsStep`. This and the next run once for each 0.02 s of game time.
    Physics,        ///< The simulation and its contacts.
    Interpolation,  ///< Bodies are shown between their last two steps.
    InterfaceEvents,
    FrameSteps,
    ScheduledCalls,
    Sequences,
    Tweens,
    Animators,
    LateSteps,
    Cameras,
    Effects,  ///< Particles, trails and sound.
    Layout,
    Drawing,
    EndOfFrameWaits,
    Destruction,
    Count
};

/// A part of the engine that lives as long as the runtime. It is made on first `Use`, and destroyed after every scene
/// object, in reverse order of making.
class System {
public:
    System() = default;
    System(const System&) = delete;
    virtual ~System() = default;

    /// Called once a frame for each stage it has joined.
    virtual void Run(Stage) {}
    /// Called after the components have heard of it.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

protected:
    void Join(Stage stage);
};

namespace detail {
template <class T>
inline System* systemOf = nullptr;
/// Hands a new system to the runtime, which clears `slot` when it destroys it.
void AdoptSystem(System*& slot, std::unique_ptr<System> system);
}  // namespace detail

template <class T>
T& Use() {
    if (!detail::systemOf<T>) detail::AdoptSystem(detail::systemOf<T>, std::make_unique<T>());
    return static_cast<T&>(*detail::systemOf<T>);
}

/// Null if nothing has needed that system yet.
template <class T>
T* TryUse() {
    return static_cast<T*>(detail::systemOf<T>);
}

}  // namespace engine
