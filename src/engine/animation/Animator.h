#pragma once

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a graph of clips on the objects below it. The pose they have when it first runs is their rest pose.
/// Disabled, it leaves them alone and later goes on; when its object is deactivated it goes back to its first states
/// and forgets its triggers. Names that the graph does not know are harmless.
class Animator final : public Component {
public:
    AnimationGraphPtr graph;
    float speed = 1;        ///< 0 freezes it.
    bool unscaled = false;  ///< Follows the unscaled clock.

    /// Taken up when it next runs; of several, the last holds, unless one was for a final state.
    /// A loop that is playing does not start again.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// 0 until it is set.
    float GetFloat(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }

    /// Cuts to a state, at a phase from 0 to 1.
    void Play(std::string_view state, float phase = 0) { CrossFade(state, 0, phase); }
    void CrossFade(std::string_view state, float seconds, float phase = 0);

    /// From 0 to 1. Layer 0 starts at 1, the others at 0.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer);

    /// Empty for a layer without states.
    std::string_view State(int layer = 0);
    /// How far that state's clip has come, from 0 to 1.
    float Phase(int layer = 0);

private:
    friend class Animators;

    struct Layer {
        int state = AnimationGraph::None;
        int triggered = AnimationGraph::None;
        float phase = 0;
        bool ended = false;
        bool shown = false;  ///< Until it has been, there is no pose to fade from.
        float weight = 0;
        float fadeSeconds = 0;
        float fadeLeft = 0;
        std::vector<Vec4> pose;  ///< By slot, like the next.
        std::vector<Vec4> fadingFrom;
    };

    /// An animated object and its rest pose.
    struct Target {
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// A clip's call that has come due; the graph is held so that the call outlives a change of graph.
    struct DueCue {
        Ref<Animator> animator;
        AnimationGraphPtr graph;
        const AnimationClip::Cue* cue;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with a change of graph or a deactivation. False without a graph.
    bool Prepare();
    void Rewind();
    void FindTargets();
    Layer* FindLayer(int layer);
    std::optional<float>* FindParameter(std::string_view name);
    bool IsTrue(int parameter) const;

    void Advance(std::vector<DueCue>& due);
    void TakeTransitions(int layerIndex);
    void Enter(int state, float fadeSeconds, float phase = 0);
    void AdvanceClip(Layer& layer, float seconds, std::vector<DueCue>& due);
    void Sample(Layer& layer) const;
    void Apply() const;

    AnimationGraphPtr _prepared;
    uint32_t _timesDeactivated = 0;
    std::vector<Layer> _layers;
    std::vector<std::optional<float>> _parameters;
    AnimationGraphPtr _targeted;  ///< The graph that `_targets` were found for.
    std::vector<Target> _targets;
    RosterPlace _place;
};

}  // namespace engine
