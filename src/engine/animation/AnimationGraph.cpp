/*
 * Lays authored animation states out for playing, with names replaced by indices into shared
 * lists. The constructor first adds all the states, which fills the layers, targets, slots and
 * parameters, then links each state to its successor, and last gives every slot its rest pose.
 * Indices stay valid throughout because the lists only grow.
 */
#include "engine/animation/AnimationGraph.h"

#include <stdexcept>

namespace engine {
namespace {

using Channel = AnimationClip::Channel;

// Returns the index of the equal entry, or of a new one at the end, so a name used by many states
// is stored once.
template <class T>
int FindOrAppend(std::vector<T>& list, const T& value) {
    const int index = int(std::ranges::find(list, value) - list.begin());
    if (index == int(list.size())) list.push_back(value);
    return index;
}

Vec4 ToPose(Channel channel, Vec3 value) {
    if (channel != Channel::Rotation) return {value, 0};
    const Quat rotation = Euler(value);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

std::vector<Vec4> ToPoses(const AnimationClip::Track& track) {
    std::vector<Vec4> poses;
    for (Vec3 sample : track.samples) {
        const Vec4 pose = ToPose(track.channel, sample);
        // Of a rotation's two quaternions take the one beside its neighbour, so that playing needs a plain lerp only.
        const bool flip = track.channel == Channel::Rotation && !poses.empty() && glm::dot(pose, poses.back()) < 0;
        // The comparison is with the pose as stored, flipped or not, so one flip carries on along
        // the track.
        poses.push_back(flip ? -pose : pose);
    }
    return poses;
}

}  // namespace

AnimationGraph::AnimationGraph(std::vector<AnimationState> authored) {
    for (AnimationState& state : authored) AddState(std::move(state));
    // Only now, since `next` may name a state that was authored later.
    for (State& state : states) LinkNext(state);
    // One for a scale, zero for an offset, and for a rotation the quaternion of zero angles.
    for (const Slot& slot : slots) restPose.push_back(ToPose(slot.channel, Vec3(slot.channel == Channel::Scale)));
}

// Looks through all layers and returns the first match, or `None`.
int AnimationGraph::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? None : int(found - states.begin());
}

// States and layers that move the same channel of the same object share one slot.
int AnimationGraph::SlotFor(const AnimationClip::Track& track) {
    const int target = FindOrAppend(targets, track.target);
    for (int i = 0; i < int(slots.size()); ++i)
        if (slots[i].target == target && slots[i].channel == track.channel) return i;
    slots.push_back({target, track.channel});
    return int(slots.size()) - 1;
}

void AnimationGraph::AddState(AnimationState authored) {
    // Checked before anything is changed. The upper limit matches the 32 bits of `Slot::layers`,
    // in which layer 2 sets the value 4.
    if (authored.layer < 0 || authored.layer >= MaxLayers)
        throw std::invalid_argument(
            fmt::format("Animation \"{}\" has no such layer as {}", authored.name, authored.layer));
    // Layers may be skipped: starting with layer 2 also creates 0 and 1, whose `firstState` stays
    // `None` until a state arrives.
    if (authored.layer >= int(layers.size())) layers.resize(authored.layer + 1);
    Layer& layer = layers[authored.layer];
    if (layer.firstState == None) layer.firstState = int(states.size());

    // `authored` has been moved from after this line, so everything below reads `state`.
    State& state = states.emplace_back(State{std::move(authored)});
    if (!state.speedFrom.empty()) state.speedParameter = FindOrAppend(parameters, state.speedFrom);
    if (!state.whileTrue.empty()) state.whileParameter = FindOrAppend(parameters, state.whileTrue);
    for (const AnimationClip::Track& track : state.clip.Tracks()) {
        const int slot = SlotFor(track);
        slots[slot].layers |= 1u << state.layer;
        FindOrAppend(layer.slots, slot);
        state.tracks.push_back({slot, ToPoses(track)});
    }
}

void AnimationGraph::LinkNext(State& state) {
    if (state.next.empty()) return;
    // The layer must match too, since another layer may have a state of the same name.
    const auto next = std::ranges::find_if(
        states, [&](const State& other) { return other.name == state.next && other.layer == state.layer; });
    if (next == states.end())
        throw std::invalid_argument(
            fmt::format("Animation \"{}\" leads to \"{}\", which its layer lacks", state.name, state.next));
    state.nextState = int(next - states.begin());
}

AnimationGraphPtr Animations(std::vector<AnimationState> states) {
    return std::make_shared<AnimationGraph>(std::move(states));
}

}  // namespace engine
