/*
 * Turns motions written as curves into evenly sampled tracks. Moves, turns, scales, swings and
 * bobs all end in `Add`, which evaluates the curve at each sample and blends it into the one track
 * for that object and channel. Curves made of keys are evaluated from the four keys around a
 * phase. Calls are kept apart, in a list sorted by phase.
 */
#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

using Key = AnimationClip::Key;

constexpr float SamplesPerSecond = 60;
/// Short clips are often played slowly. A multiple of 20, so that a key at a round phase is met exactly.
constexpr int FewestIntervals = 40;

/// Keys before the first and after the last: a loop repeats, any other clip holds.
Key KeyAt(const std::vector<Key>& keys, int index, bool loops) {
    int count = int(keys.size());
    if (!loops) {
        // Each index past an end moves the phase by a whole unit and keeps the value, so the slope
        // out there is zero and the curve comes to rest.
        const int nearest = std::clamp(index, 0, count - 1);
        return {keys[nearest].phase + float(index - nearest), keys[nearest].value};
    }
    // Keys that span a whole lap hold the same moment twice, so outside the list the last one is
    // not counted. With keys at 0, 0.5 and 1, index 3 is lap 1 of two keys, which gives phase 1.5;
    // index -1 gives -0.5.
    const bool closed = keys.back().phase - keys.front().phase >= 1;
    if (closed && (index < 0 || index >= count)) --count;
    const int lap = FloorToInt(float(index) / float(count));
    const Key& key = keys[index - lap * count];
    return {key.phase + float(lap), key.value};
}

Vec3 Slope(const Key& from, const Key& to) {
    // The lower bound keeps two keys at one phase from dividing by zero.
    return (to.value - from.value) / std::max(to.phase - from.phase, 1e-6f);
}

/// Level at a turning point, else the harmonic mean of the slopes on either side, which cannot overshoot.
Vec3 Tangent(Vec3 before, Vec3 after) {
    Vec3 tangent;
    // A positive product means that both slopes have the same sign, so their sum is not zero.
    // Slopes 1 and 3 give 1.5.
    for (int i = 0; i < 3; ++i)
        if (before[i] * after[i] > 0) tangent[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return tangent;
}

}  // namespace

Vec3 AnimationClip::Curve::At(float phase, bool loops) const {
    if (_function) return _function(phase);
    if (_keys.empty()) return {};

    // The first key after `phase`. At a key's own phase that key is `from` and t is 0, so its
    // value is met exactly.
    const int next = int(std::ranges::upper_bound(_keys, phase, {}, &Key::phase) - _keys.begin());
    const Key before = KeyAt(_keys, next - 2, loops), from = KeyAt(_keys, next - 1, loops);
    const Key to = KeyAt(_keys, next, loops), after = KeyAt(_keys, next + 1, loops);
    const float t = InverseLerp(from.phase, to.phase, phase), span = to.phase - from.phase;
    const Vec3 leaving = Tangent(Slope(before, from), Slope(from, to));
    const Vec3 arriving = Tangent(Slope(from, to), Slope(to, after));
    // A cubic Hermite curve. The second term vanishes at both keys, and `span` turns slopes per
    // phase into slopes per t.
    return Lerp(from.value, to.value, SmoothStep(t)) + (leaving * (1 - t) - arriving * t) * (span * t * (1 - t));
}

AnimationClip& AnimationClip::Move(std::string_view target, const Curve& offset) {
    return Add(target, Channel::Position, offset);
}

AnimationClip& AnimationClip::Turn(std::string_view target, const Curve& degrees) {
    return Add(target, Channel::Rotation, degrees);
}

AnimationClip& AnimationClip::Scale(std::string_view target, const Curve& factors) {
    return Add(target, Channel::Scale, factors);
}

AnimationClip& AnimationClip::Swing(std::string_view target, Vec3 degrees, float lag, float cycles) {
    return Turn(target, [=](float phase) { return degrees * Sine(phase * cycles - lag); });
}

AnimationClip& AnimationClip::Bob(std::string_view target, Vec3 offset, float lag, float cycles) {
    return Move(target, [=](float phase) { return offset * Sine(phase * cycles - lag); });
}

AnimationClip& AnimationClip::Call(float phase, std::function<void(SceneObject&)> call) {
    // A phase of 1.25 becomes 0.25 in a loop, but 1 in a clip that plays once.
    phase = _loops ? Repeat(phase, 1) : Clamp01(phase);
    // Goes behind cues of the same phase, so those are kept in the order they were added.
    _cues.insert(std::ranges::upper_bound(_cues, phase, {}, &Cue::phase), {phase, std::move(call)});
    return *this;
}

AnimationClip& AnimationClip::Add(std::string_view target, Channel channel, const Curve& curve) {
    // Rounded up to whole multiples of 40: 0.6 s needs 36 and gets 40, 1.5 s needs 90 and gets
    // 120. It depends on the length alone, so curves that share a track have equally many samples.
    const int intervals = FewestIntervals * CeilToInt(_seconds * SamplesPerSecond / FewestIntervals);
    const bool multiplies = channel == Channel::Scale;
    auto track =
        std::ranges::find_if(_tracks, [&](const Track& t) { return t.target == target && t.channel == channel; });
    // A new track starts with what changes nothing: ones for a scale, zeros otherwise.
    if (track == _tracks.end())
        track = _tracks.insert(track, {std::string(target), channel, std::vector(intervals + 1, Vec3(multiplies))});

    for (int i = 0; i <= intervals; ++i) {
        const Vec3 value = curve.At(float(i) / float(intervals), _loops);
        // Rotations are added angle by angle as Euler angles, not composed.
        track->samples[i] = multiplies ? track->samples[i] * value : track->samples[i] + value;
    }
    return *this;
}

}  // namespace engine
