/*
 * Plays clips through a fixed set of voices guarded by one mutex. Start fills a voice, Steer and
 * Stop only change what it aims for, and Mix lets Add advance and sum the voices before Limit
 * bends the total. Add also frees a voice, once its clip has run out or its fade has reached zero.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// Full gain is reached from silence in 6 ms.
constexpr float GlidePerSample = 1 / (0.006f * AudioClip::SampleRate);
/// The limiter leaves sums below the knee alone and bends the rest towards the ceiling.
constexpr float Knee = 0.7f, Ceiling = 0.98f;
// The remembered peak falls to about 1/e in 0.15 s.
constexpr float ReleasePerSample = 1 - 1 / (0.15f * AudioClip::SampleRate);

}  // namespace

void Mixer::Start(Owner owner, Cue cue, const Controls& controls) {
    // Starting at the target gain instead of 0 keeps the glide from softening the attack.
    const float level = controls.volume * cue.gain;
    const std::lock_guard lock(_mutex);
    // The cue is dropped when no voice is free and none plays a one-shot.
    if (Voice* voice = TakeVoice()) *voice = {owner, std::move(cue), controls, true, 0, level};
}

void Mixer::Steer(Owner owner, const Controls& controls) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.owner == owner) voice.controls = controls;
}

void Mixer::Stop(Owner owner, bool oneShotsToo) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.owner == owner && (oneShotsToo || !voice.cue.isOneShot)) voice.stopping = true;
}

void Mixer::Mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices)
        if (voice.busy && voice.cue.clip->IsRendered()) Add(voice, out);
    Limit(out);
}

Mixer::Voice* Mixer::TakeVoice() {
    const auto samplesLeft = [](const Voice& voice) {
        return voice.cue.clip->Length() * AudioClip::SampleRate - voice.cursor;
    };
    Voice* victim = nullptr;
    for (Voice& voice : _voices) {
        if (!voice.busy) return &voice;
        if (voice.cue.isOneShot && (!victim || samplesLeft(voice) < samplesLeft(*victim))) victim = &voice;
    }
    return victim;
}

void Mixer::Add(Voice& voice, std::span<float> out) {
    const bool halting = voice.stopping || voice.controls.paused;
    const bool loops = voice.controls.loop && !voice.cue.isOneShot;
    const float target = halting ? 0 : voice.controls.volume * voice.cue.gain;
    const std::span<const float> samples = voice.cue.clip->Samples();
    const size_t count = samples.size();
    if (count == 0) {
        voice.busy = false;
        return;
    }

    for (float& sum : out) {
        // The exact comparison works because MoveTowards lands on its target. A paused voice stays
        // busy and keeps its cursor.
        if (halting && voice.level == 0) {
            if (voice.stopping) voice.busy = false;
            return;
        }
        const size_t index = size_t(voice.cursor);
        // A loop blends its last sample into its first; other clips blend into silence.
        const float next = index + 1 < count ? samples[index + 1] : loops ? samples[0] : 0;
        voice.level = MoveTowards(voice.level, target, GlidePerSample);
        sum += voice.level * LerpUnclamped(samples[index], next, float(voice.cursor - double(index)));

        voice.cursor += std::max(0.0f, voice.controls.pitch);
        if (voice.cursor < double(count)) continue;
        if (!loops) {
            voice.busy = false;
            return;
        }
        // One step may exceed a short clip's length, so a single subtraction would not do.
        voice.cursor = std::fmod(voice.cursor, double(count));
    }
}

void Mixer::Limit(std::span<float> out) {
    constexpr float Room = Ceiling - Knee;
    for (float& sample : out) {
        // Rises at once, decays slowly, and never drops below the knee.
        _peak = std::max({std::abs(sample), _peak * ReleasePerSample, Knee});
        // A peak of 1.4 gives 0.7 + 0.28 * tanh(2.5), about 0.976, so samples are scaled by about
        // 0.70.
        if (_peak > Knee) sample *= (Knee + Room * std::tanh((_peak - Knee) / Room)) / _peak;
    }
}

}  // namespace engine
