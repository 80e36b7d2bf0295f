#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// A clip and the ways into and out of it. A trigger of the state's name enters it from any state of its layer.
struct AnimationState {
    std::string name;
    AnimationClip clip;
    std::string next;       ///< The state to go to when a clip that plays once has ended. Empty: stay.
    std::string speedFrom;  ///< A float, such as "animSpeed", that scales `speed` once it has been set.
    float speed = 1;
    float fade = 0.12f;     ///< Seconds over which the pose before gives way to this one.
    std::string trigger;    ///< A second trigger that enters it.
    std::string whileTrue;  ///< A bool that enters it, and leaves for `next` (or the layer's first state) when cleared.
    int layer = 0;          ///< Higher layers override what they move, by their weight.
    bool isFinal = false;   ///< No trigger or bool leads out of it, as for a death.
};

/// The states of an animator, laid out for playing. It never changes and is shared by every copy of a model.
class AnimationGraph {
public:
    static constexpr int None = -1;
    static constexpr int MaxLayers = 32;

    /// One animated quantity: a channel of the object `targets[target]`.
    struct Slot {
        int target;
        AnimationClip::Channel channel;
        uint32_t layers = 0;  ///< One bit for each layer that moves it.
    };

    /// A track as poses: a vector in xyz, or a quaternion.
    struct Track {
        int slot;
        std::vector<Vec4> samples;
    };

    struct State : AnimationState {
        std::vector<Track> tracks;
        int nextState = None;
        int speedParameter = None;
        int whileParameter = None;
    };

    struct Layer {
        int firstState = None;
        std::vector<int> slots;  ///< Those that any of its states moves.
    };

    /// Each layer starts in the first of its states. Throws std::invalid_argument for a `next` that its layer lacks.
    explicit AnimationGraph(std::vector<AnimationState> authored);

    int FindState(std::string_view name) const;

    std::vector<State> states;
    std::vector<Layer> layers;
    std::vector<std::string> targets;
    std::vector<Slot> slots;
    std::vector<Vec4> restPose;           ///< For each slot, the value that changes nothing.
    std::vector<std::string> parameters;  ///< The floats and bools that some state reads.

private:
    int SlotFor(const AnimationClip::Track& track);
    void AddState(AnimationState authored);
    void LinkNext(State& state);
};

using AnimationGraphPtr = std::shared_ptr<const AnimationGraph>;

///     animator.graph = Animations({{"Idle", Sway()},
///                                  {.name = "Attack", .clip = Recoil(), .next = "Idle", .speedFrom = "animSpeed"}});
AnimationGraphPtr Animations(std::vector<AnimationState> states);

}  // namespace engine
