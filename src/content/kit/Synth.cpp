/*
 * Turns a list of voices into audio clips. Play and Notes append voices and Echo stores its two
 * settings; no sample is computed until the clip runs the callback that Finish gives it. Render
 * then mixes the voices into a scratch track, runs the echo over the whole of it, folds the track
 * into the clip's buffer and scales the result to the wanted peak. Echo may therefore stand
 * anywhere in the chain, as long as it comes before Clip or Loop, which copy the synth as it is at
 * that moment.
 */
#include "content/kit/Synth.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/Math.h"

using namespace engine;

namespace kit {
namespace {

constexpr float SampleRate = AudioClip::SampleRate;
constexpr float Tau = 2 * Pi;
/// Pitch, loudness and filters are worked out once for this many samples.
constexpr size_t BlockSamples = 16;
constexpr float SoftHit = 0.45f;
/// An echo this much quieter than the sound is no longer heard.
constexpr float Inaudible = 0.01f;

// Rounds to the nearest sample. Negative times count as 0, because a negative count would wrap to
// a huge size_t.
size_t ToSamples(float seconds) {
    return size_t(std::lround(std::max(seconds, 0.0f) * SampleRate));
}

float Semitones(float count) {
    return std::exp2(count / 12);
}

// Moves by equal ratios, as the ear judges pitch: halfway through {900, 200} it gives about 424,
// not 550. A ratio needs two positive ends, so a sweep that touches 0 is blended linearly instead.
float At(Sweep sweep, float progress) {
    if (sweep.from <= 0 || sweep.to <= 0) return Lerp(sweep.from, sweep.to, progress);
    return sweep.from * std::pow(sweep.to / sweep.from, progress);
}

float Loudness(const Voice& voice, float time) {
    // Even the most abrupt voice takes a moment to start and stop, or it would click.
    constexpr float ShortestRamp = 0.001f;
    const float attack = std::max(std::min(voice.attack, voice.seconds * 0.9f), ShortestRamp);
    // A full hold still leaves the last millisecond for the fade: with `hold` at 1, a voice of 0.2
    // seconds starts to fade at 0.199.
    const float fadeStart = std::min(std::max(attack, voice.hold * voice.seconds), voice.seconds - ShortestRamp);
    const float faded = InverseLerp(fadeStart, voice.seconds, time);
    return voice.volume * SmoothStep(time / attack) * (1 - faded) * std::exp(-voice.decay * faded);
}

/// One running wave.
class Oscillator {
public:
    Oscillator(Wave wave, uint32_t seed) : _wave(wave), _noise(seed) {}

    /// `step` is in cycles a sample; `brightness` falls from 1 to 0 as a struck wave rings out.
    float Next(float step, float brightness) {
        _cycles += step;
        const float phase = Phase(1);
        switch (_wave) {
            case Wave::Sine: return Partial(1);
            case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
            // Two saws half a cycle apart cancel each other's slope and leave two flat levels,
            // -0.6 and 0.6, with the rounded edges of Ramp between them.
            case Wave::Square: return 0.6f * (Ramp(phase, step) - Ramp(phase + (phase < 0.5f ? 0.5f : -0.5f), step));
            case Wave::Saw: return 0.7f * Ramp(phase, step);
            case Wave::Bell:
                // Overtones that are not whole multiples give the metallic ring. The highest is
                // scaled by brightness squared, so it dies first.
                return Partial(1) + 0.25f * Overtone(2, step) +
                       brightness * (0.4f * Overtone(2.76f, step) + 0.2f * brightness * Overtone(5.4f, step));
            case Wave::Mallet: return Partial(1) + 0.5f * brightness * brightness * Overtone(4, step);
            case Wave::Noise: break;
        }
        // A generator of its own: making a sound must not move the game's.
        _noise = _noise * 1664525u + 1013904223u;
        // Read as signed and divided by 2^31, the 32 random bits span -1 to 1.
        return float(int32_t(_noise)) / 2147483648.0f;
    }

private:
    float Phase(float multiple) const { return float(_cycles * multiple - std::floor(_cycles * multiple)); }
    float Partial(float multiple) const { return std::sin(Tau * Phase(multiple)); }
    /// Silent when too high for the sample rate.
    float Overtone(float multiple, float step) const { return step * multiple < 0.45f ? Partial(multiple) : 0; }

    /// A saw whose edge is rounded over two samples, which keeps high notes from whistling.
    static float Ramp(float phase, float step) {
        // Both corrections bring the curve to 0 at the wrap, so the jump from 1 to -1 becomes a
        // short slope. With a step of 0.01, phase 0.995 gives 0.74 instead of 0.99, and phase
        // 0.005 gives -0.74. A step of 0 skips both divisions.
        const float value = 2 * phase - 1;
        if (phase < step) return value + (1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step) return value - (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
        return value;
    }

    Wave _wave;
    uint32_t _noise;
    // Counts on without wrapping, since overtones such as 2.76 would jump if it restarted at each
    // cycle. A double keeps the fraction exact enough as the count grows.
    double _cycles = 0;
};

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    // Must run before the first sample: while the gain is 0 the low-pass is silent. The clamp
    // keeps the tangent's argument below a quarter turn, where it would blow up. More resonance
    // means less damping.
    void Tune(float hertz, float resonance) {
        _gain = std::tan(Pi * Clamp(hertz / SampleRate, 0.0002f, 0.45f));
        _damping = Lerp(1.41f, 0.2f, resonance);
    }
    float LowPass(float in) { return Run(in).x; }
    float HighPass(float in) { return Run(in).y; }

private:
    // Each call advances the filter's memory by one sample, so every voice needs its own filters,
    // and one filter cannot serve as both low-pass and high-pass.
    Vec2 Run(float in) {
        const float high = (in - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
        const float band = _band + _gain * high;
        const float low = _low + _gain * band;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, high};
    }

    float _gain = 0, _damping = 0, _band = 0, _low = 0;
};

void AddVoice(const Voice& voice, uint32_t seed, std::span<float> track) {
    // Start and length are cut to the track, so a voice reaching past its end is shortened.
    const size_t start = std::min(ToSamples(voice.at), track.size());
    const std::span<float> out = track.subspan(start, std::min(ToSamples(voice.seconds), track.size() - start));
    // Half the detune goes up and half down, so the pair stays centred on the note. The second
    // oscillator gets the inverted seed, or two noises would be identical.
    const float spread = Semitones(voice.detune / 2);
    Oscillator first(voice.wave, seed), second(voice.wave, ~seed);
    Filter lowPass, highPass;

    for (size_t block = 0; block < out.size(); block += BlockSamples) {
        const size_t count = std::min(BlockSamples, out.size() - block);
        const float time = float(block) / SampleRate, progress = time / voice.seconds;
        const float wobble = Semitones(voice.vibrato * std::sin(Tau * voice.vibratoRate * time));
        const float step = At(voice.pitch, progress) * wobble / SampleRate;
        const float brightness = std::exp(-6 * progress);
        // One block's end level is the next one's start level, so the volume runs on without
        // steps.
        const float loudFrom = Loudness(voice, time), loudTo = Loudness(voice, float(block + count) / SampleRate);
        lowPass.Tune(At(voice.lowPass, progress), voice.resonance);
        highPass.Tune(At(voice.highPass, progress), 0);

        for (size_t i = 0; i < count; ++i) {
            float sample = first.Next(step * spread, brightness);
            if (voice.detune != 0) sample = 0.6f * (sample + second.Next(step / spread, brightness));
            // Only `from` switches a filter on: a sweep of {0, 2000} leaves the sound unfiltered.
            if (voice.lowPass.from > 0) sample = lowPass.LowPass(sample);
            if (voice.highPass.from > 0) sample = highPass.HighPass(sample);
            out[block + i] += sample * LerpUnclamped(loudFrom, loudTo, float(i) / float(count));
        }
    }
}

// Works in place and forwards, so each repeat is made from the one before and gets duller every
// time. `delay` must be at least 1, which Render sees to.
void AddEcho(std::span<float> track, size_t delay, float feedback) {
    constexpr float Brightness = 0.4f;
    float dulled = 0;
    for (size_t i = delay; i < track.size(); ++i) {
        dulled += (track[i - delay] - dulled) * Brightness;
        track[i] += dulled * feedback;
    }
}

/// The voices that one word of a score starts.
void AddWord(const std::string& word, Voice voice, std::vector<Voice>& voices) {
    if (word == "x" || word == "o") {
        if (word == "o") voice.volume *= SoftHit;
        voices.push_back(voice);
        return;
    }
    // Keeps the instrument's glide as a ratio: with a pitch of {440, 220}, "C5" slides down to C4.
    const float glide = voice.pitch.from > 0 ? voice.pitch.to / voice.pitch.from : 1;
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
        voice.pitch = {Note(name), Note(name) * glide};
        voices.push_back(voice);
    }
}

}  // namespace

float Note(std::string_view name) {
    // A letter's place in this string is its semitone above C; the dots stand for the black keys.
    // "Bb2" gives 24 + 11 - 1 - 57 = -23 semitones from A4, about 116.5 Hz.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr int ConcertA = 4 * 12 + 9;
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '9')
        throw std::invalid_argument(fmt::format("\"{}\" is not a note; write it like C4, F#5 or Bb2", name));

    const int shift = !altered ? 0 : name[1] == '#' ? 1 : -1;
    return 440 * Semitones(float((name.back() - '0') * 12 + int(Octave.find(name[0])) + shift - ConcertA));
}

Synth& Synth::Play(const Voice& voice) {
    _voices.push_back(voice);
    return *this;
}

Synth& Synth::Notes(std::string_view score, float stepSeconds, const Voice& instrument, int times) {
    int step = 0;
    size_t sounding = _voices.size();  // The first voice of the latest word.
    for (int pass = 0; pass < times; ++pass) {
        std::istringstream words{std::string(score)};
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            Voice voice = instrument;
            // Every word but a bar line uses up a step, "-" and "." included, and the count runs
            // on from pass to pass.
            voice.at += float(step++) * stepSeconds;
            if (word == "-") {
                // Lengthens all notes of a chord. After a rest, or at the very start, the span is
                // empty and "-" is just another rest.
                for (Voice& held : std::span(_voices).subspan(sounding)) held.seconds += stepSeconds;
                continue;
            }
            sounding = _voices.size();
            if (word != ".") AddWord(word, voice, _voices);
        }
    }
    return *this;
}

Synth& Synth::Echo(float delaySeconds, float feedback) {
    _echoSeconds = delaySeconds;
    // Staying below 1 makes the repeats die out and keeps the logarithm in RingingSeconds from
    // being 0.
    _echoFeedback = Clamp(feedback, 0, 0.9f);
    return *this;
}

AudioClipPtr Synth::Clip(float peak) const {
    return Finish(RingingSeconds(), peak);
}

AudioClipPtr Synth::Loop(float seconds, float peak) const {
    return Finish(seconds, peak);
}

float Synth::RingingSeconds() const {
    float end = 0;
    for (const Voice& voice : _voices) end = std::max(end, voice.at + voice.seconds);
    // Counts the repeats that stay above Inaudible: a feedback of 0.25 gives floor(3.32) = 3, so a
    // delay of 0.09 adds 0.27 seconds.
    const float echoes = _echoFeedback > 0 ? std::floor(std::log(Inaudible) / std::log(_echoFeedback)) : 0;
    return end + echoes * _echoSeconds;
}

AudioClipPtr Synth::Finish(float seconds, float peak) const {
    // The callback owns a copy of the synth, so the clip outlives it and ignores later changes to
    // it.
    return std::make_shared<AudioClip>(_name, seconds,
                                       [synth = *this, peak](std::span<float> out) { synth.Render(out, peak); });
}

void Synth::Render(std::span<float> out, float peak) const {
    if (out.empty()) return;
    std::vector<float> track(ToSamples(RingingSeconds()));
    uint32_t seed = 0;
    // Seeds follow from a voice's position, so the same synth renders the same noise every time.
    for (const Voice& voice : _voices) AddVoice(voice, seed += 0x9E3779B9u, track);
    if (_echoFeedback > 0) AddEcho(track, std::max<size_t>(ToSamples(_echoSeconds), 1), _echoFeedback);

    // What lies past the end wraps to the start: in a loop of 2 seconds, the sample at 2.5 is
    // added at 0.5.
    for (size_t i = 0; i < track.size(); ++i) out[i % out.size()] += track[i];

    float loudest = 0;
    for (float sample : out) loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale by and would divide by 0.
    if (loudest == 0) return;
    for (float& sample : out) sample *= Clamp01(peak) / loudest;
}

}  // namespace kit
