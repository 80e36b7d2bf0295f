/*
 * Steps layered clip playback and writes the blended result to scene objects. In each step a layer
 * that has a state takes its transitions, moves its phase on and, if it has weight, samples a
 * pose; then the poses of all layers are combined and applied. The public calls change or read
 * layers and parameters between steps, and go through `Prepare` first, so that they never meet
 * data laid out for another graph. Cues that come due are gathered in one list for all animators
 * and called after the last has moved.
 */
#include "engine/animation/Animator.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

/// Runs the animators, and then the calls that their clips have come to: by then every pose is in place, and a call
/// may switch animators on and off as it likes.
class Animators final : public System {
public:
    Animators() { Join(Stage::Animators); }

    Roster<Animator, &Animator::_place> running;

private:
    void Run(Stage) override {
        for (Animator* animator : running) animator->Advance(_due);
        // An earlier call in this list may have switched this animator off, so it is asked again
        // right before its own call.
        for (const Animator::DueCue& due : _due) {
            Animator* animator = due.animator.Pointer();
            if (animator && animator->IsActiveAndEnabled())
                Contain(animator, [&] { due.cue->call(animator->Object()); });
        }
        _due.clear();
    }

    std::vector<Animator::DueCue> _due;
};

namespace {

using Channel = AnimationClip::Channel;

constexpr int None = AnimationGraph::None;
/// A loop that a hitch carries round more often than this makes no calls for the laps beyond.
constexpr float MaxLapsPerFrame = 16;

// A quaternion and its negative are the same rotation; flipping the sign when the dot product is
// negative takes the shorter way round. The result is not of unit length, so `Apply` normalizes
// it.
Vec4 Blend(Channel channel, Vec4 from, Vec4 to, float t) {
    return LerpUnclamped(from, channel == Channel::Rotation && glm::dot(from, to) < 0 ? -to : to, t);
}

// The empty name is refused, or it would match every state that has no trigger.
bool Answers(const AnimationState& state, std::string_view trigger) {
    return !trigger.empty() && (state.name == trigger || state.trigger == trigger);
}

}  // namespace

// One name may set off several layers, as each answering state is noted in its own layer. Within a
// layer the later state in the graph replaces the earlier, but a waiting final state is not
// replaced.
void Animator::SetTrigger(std::string_view name) {
    if (!Prepare()) return;
    for (int i = 0; i < int(graph->states.size()); ++i) {
        if (!Answers(graph->states[i], name)) continue;
        Layer& layer = _layers[graph->states[i].layer];
        if (layer.triggered == None || !graph->states[layer.triggered].isFinal) layer.triggered = i;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (!Prepare()) return;
    for (Layer& layer : _layers)
        if (layer.triggered != None && Answers(graph->states[layer.triggered], name)) layer.triggered = None;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (std::optional<float>* parameter = FindParameter(name)) *parameter = value;
}

float Animator::GetFloat(std::string_view name) {
    const std::optional<float>* parameter = FindParameter(name);
    return parameter ? parameter->value_or(0) : 0;
}

// Takes effect at once, unlike a trigger. A trigger already waiting in the layer stays and is
// looked at in the next step.
void Animator::CrossFade(std::string_view state, float seconds, float phase) {
    if (const int index = Prepare() ? graph->FindState(state) : None; index != None) Enter(index, seconds, phase);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Layer* found = FindLayer(layer)) found->weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) {
    const Layer* found = FindLayer(layer);
    return found ? found->weight : 0;
}

std::string_view Animator::State(int layer) {
    const Layer* found = FindLayer(layer);
    return found && found->state != None ? std::string_view(graph->states[found->state].name) : std::string_view();
}

float Animator::Phase(int layer) {
    const Layer* found = FindLayer(layer);
    return found ? found->phase : 0;
}

void Animator::OnEnable() {
    Use<Animators>().running.Add(*this);
    // Made room for here, so that a pooled copy does it as it is copied and not in the frame it first moves.
    if (Prepare() && _targeted != graph) FindTargets();
}

void Animator::OnDisable() {
    Use<Animators>().running.Remove(*this);
}

// A new graph rebuilds everything, so parameters and layer weights set before are lost. After a
// deactivation they are kept, and only the playback starts over.
bool Animator::Prepare() {
    if (!graph) return false;
    if (_prepared != graph) {
        _prepared = graph;
        _parameters.assign(graph->parameters.size(), std::nullopt);
        _layers.assign(graph->layers.size(), Layer{.pose = graph->restPose, .fadingFrom = graph->restPose});
        if (!_layers.empty()) _layers[0].weight = 1;
        Rewind();
    } else if (_timesDeactivated != Object().TimesDeactivated()) {
        Rewind();
    }
    return true;
}

void Animator::Rewind() {
    _timesDeactivated = Object().TimesDeactivated();
    for (size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].triggered = None;
        // Without a shown pose the next `Enter` cuts, so nothing fades in from before the
        // deactivation.
        _layers[i].shown = false;
        if (graph->layers[i].firstState != None) Enter(graph->layers[i].firstState, 0);
    }
}

void Animator::FindTargets() {
    // Objects posed by the previous graph go back to their rest first, or their animated placement
    // would be read below as the new rest. The animator's own object is left where it is.
    for (const Target& target : _targets) {
        if (target.object && target.object.Pointer() != &Object())
            target.object->SetLocalPosition(target.position)
                .SetLocalRotation(target.rotation)
                .SetLocalScale(target.scale);
    }
    _targets.clear();
    _targeted = graph;
    for (const std::string& name : graph->targets) {
        const Ref<SceneObject> object = name.empty() ? Object() : Object().FindDescendant(name);
        // A name that is not found still gets an empty entry, because slots refer to targets by
        // index; `Apply` skips it.
        _targets.push_back(
            object ? Target{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()} : Target{});
    }
}

Animator::Layer* Animator::FindLayer(int layer) {
    return Prepare() && layer >= 0 && layer < int(_layers.size()) ? &_layers[layer] : nullptr;
}

// `_parameters` runs parallel to the graph's names. An empty entry means never set, which reads as
// 0 here but as 1 for a state's speed.
std::optional<float>* Animator::FindParameter(std::string_view name) {
    if (!Prepare()) return nullptr;
    const auto found = std::ranges::find(graph->parameters, name);
    return found == graph->parameters.end() ? nullptr : &_parameters[found - graph->parameters.begin()];
}

bool Animator::IsTrue(int parameter) const {
    return parameter != None && _parameters[parameter].value_or(0) != 0;
}

void Animator::Advance(std::vector<DueCue>& due) {
    if (!Prepare()) return;
    if (_targeted != graph) FindTargets();
    const float seconds = (unscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, speed);

    for (int i = 0; i < int(_layers.size()); ++i) {
        Layer& layer = _layers[i];
        if (layer.state == None) continue;
        // Transitions come before the clip moves, so a clip that ended in the last step has had
        // its final pose applied before its successor starts.
        TakeTransitions(i);
        AdvanceClip(layer, seconds, due);
        if (layer.weight > 0) Sample(layer);
    }
    Apply();
}

// In order of precedence: the follow-up of an ended clip, a trigger, then the while-parameters. A
// waiting trigger goes before the follow-up unless the current state is final; a final state
// yields to nothing but its own follow-up.
void Animator::TakeTransitions(int layerIndex) {
    Layer& layer = _layers[layerIndex];
    const AnimationGraph::State& current = graph->states[layer.state];
    // The trigger is used up here even if it is not taken, so one that arrives during a final
    // state is dropped.
    const int triggered = std::exchange(layer.triggered, None);
    const auto enter = [&](int state) { Enter(state, graph->states[state].fade); };

    if (layer.ended && current.nextState != None && (triggered == None || current.isFinal))
        return enter(current.nextState);
    if (current.isFinal) return;
    if (triggered != None && (triggered != layer.state || !current.clip.Loops())) return enter(triggered);

    // A state held by a parameter is left as soon as that turns false, even in the middle of its
    // clip. Other states give way to the first state whose parameter is true, but a clip that does
    // not loop plays out first.
    if (current.whileParameter != None) {
        const int after = current.nextState != None ? current.nextState : graph->layers[layerIndex].firstState;
        if (!IsTrue(current.whileParameter) && after != layer.state) enter(after);
    } else if (current.clip.Loops() || layer.ended) {
        for (int i = 0; i < int(graph->states.size()); ++i)
            if (graph->states[i].layer == layerIndex && IsTrue(graph->states[i].whileParameter)) return enter(i);
    }
}

void Animator::Enter(int state, float fadeSeconds, float phase) {
    Layer& layer = _layers[graph->states[state].layer];
    layer.state = state;
    // A phase of 1.25 becomes 0.25 in a loop, and 1 in a clip that does not loop.
    layer.phase = graph->states[state].clip.Loops() ? Repeat(phase, 1) : Clamp01(phase);
    layer.ended = false;
    layer.fadeSeconds = layer.fadeLeft = layer.shown ? std::max(fadeSeconds, 0.0f) : 0;
    // The pose may itself be halfway through a fade; starting from it keeps an interrupted fade
    // from jumping.
    layer.fadingFrom = layer.pose;
}

void Animator::AdvanceClip(Layer& layer, float seconds, std::vector<DueCue>& due) {
    const AnimationGraph::State& state = graph->states[layer.state];
    const float factor = state.speedParameter == None ? 1 : _parameters[state.speedParameter].value_or(1);
    const float pace = std::max(0.0f, state.speed * factor);
    // A fade keeps up with a clip that is sped up, or it would swallow it.
    layer.fadeLeft = std::max(0.0f, layer.fadeLeft - seconds * std::max(pace, 1.0f));
    // Comes after the fade, which must still run out once the clip has ended.
    if (layer.ended) return;

    const float from = layer.phase, to = from + std::min(MaxLapsPerFrame, seconds * pace / state.clip.Length());
    layer.ended = !state.clip.Loops() && to >= 1;
    layer.phase = layer.ended ? 1 : to - std::floor(to);
    if (layer.weight == 0) return;

    // `to` is not wrapped, so cues are compared lap by lap. A loop going from 0.9 to 1.2 covers
    // laps 0 and 1: a cue at 0.95 is due in the first, one at 0.1 in the second as 1.1, and the
    // phase ends at 0.2.
    const int laps = state.clip.Loops() ? int(to) : 0;
    for (int lap = 0; lap <= laps; ++lap) {
        for (const AnimationClip::Cue& cue : state.clip.Cues()) {
            const float at = float(lap) + cue.phase;
            // The end is left out so that a cue on the border between two steps is called once. An
            // ended clip has no next step, so there a cue at phase 1 is let through.
            if (at >= from && (at < to || layer.ended)) due.push_back({this, graph, &cue});
        }
    }
}

void Animator::Sample(Layer& layer) const {
    const AnimationGraph::State& state = graph->states[layer.state];
    layer.shown = true;
    // Slots that this state has no track for fall back to rest.
    layer.pose = graph->restPose;
    for (const AnimationGraph::Track& track : state.tracks) {
        // With 5 samples, phase 0.6 gives place 2.4: 0.4 of the way from sample 2 to sample 3. At
        // phase 1 the index is held at 3 and the fraction becomes 1, which is the last sample. A
        // track needs at least two samples.
        const float place = layer.phase * float(track.samples.size() - 1);
        const size_t index = std::min(size_t(place), track.samples.size() - 2);
        layer.pose[track.slot] = LerpUnclamped(track.samples[index], track.samples[index + 1], place - float(index));
    }

    // Also keeps the division below from meeting a fade of zero seconds.
    if (layer.fadeLeft == 0) return;
    const float faded = 1 - layer.fadeLeft / layer.fadeSeconds;
    for (int slot : graph->layers[state.layer].slots)
        layer.pose[slot] = Blend(graph->slots[slot].channel, layer.fadingFrom[slot], layer.pose[slot], faded);
}

void Animator::Apply() const {
    for (int slot = 0; slot < int(graph->slots.size()); ++slot) {
        const auto& [targetIndex, channel, layers] = graph->slots[slot];
        const Target& target = _targets[targetIndex];
        SceneObject* object = target.object.Pointer();
        if (!object) continue;

        Vec4 value = graph->restPose[slot];
        for (size_t i = 0; i < _layers.size(); ++i) {
            const Layer& layer = _layers[i];
            // Bit i of the mask tells whether layer i drives the slot: 5 stands for layers 0 and
            // 2. Later layers go over earlier ones.
            if (!(layers >> i & 1) || layer.weight == 0) continue;
            value = layer.weight == 1 ? layer.pose[slot] : Blend(channel, value, layer.pose[slot], layer.weight);
        }

        // Values are relative to the target's rest placement: added to its position, multiplied
        // with its scale, and turned from its rotation.
        switch (channel) {
            case Channel::Position: object->SetLocalPosition(target.position + Vec3(value)); break;
            case Channel::Scale: object->SetLocalScale(target.scale * Vec3(value)); break;
            case Channel::Rotation:
                object->SetLocalRotation(target.rotation * glm::normalize(Quat(value.w, value.x, value.y, value.z)));
                break;
        }
    }
}

}  // namespace engine
