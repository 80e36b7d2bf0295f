#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace kit {

enum class Wave {
    Sine,      ///< Pure: thumps, bubbles, whistles.
    Triangle,  ///< Soft: blips and basses.
    Square,    ///< Hollow and toy-like.
    Saw,       ///< Bright: brass, zaps, growls. Best under a low-pass.
    Bell,      ///< Struck metal or glass, which mellows as it rings.
    Mallet,    ///< A wooden bar, like a marimba's.
    Noise,     ///< Has no pitch: shape it with the filters.
};

/// A frequency in hertz that glides, evenly to the ear, over the length of a voice: `440` or `{900, 200}`.
struct Sweep {
    float from, to;

    constexpr Sweep(float steady = 0) : from(steady), to(steady) {}
    constexpr Sweep(float start, float end) : from(start), to(end) {}
};

/// One note or noise. It swells over `attack`, stays for `hold` and dies away over the rest of its length.
struct Voice {
    Wave wave = Wave::Sine;
    Sweep pitch = 440;
    float at = 0;  ///< Seconds into the clip.
    float seconds = 0.2f;
    float volume = 1;       ///< Against the clip's other voices.
    float attack = 0.004f;  ///< Seconds.
    float hold = 0;         ///< The share of its length spent at full volume, from 0 to 1.
    float decay = 4;        ///< How sharply it dies: 0 is a straight fade, 10 a click.
    Sweep lowPass;          ///< None at 0.
    Sweep highPass;         ///< None at 0.
    float resonance = 0;    ///< Makes the low-pass sing, from 0 to 1.
    float vibrato = 0;      ///< Depth in semitones.
    float vibratoRate = 6;  ///< Hertz; at 30 and above it growls.
    float detune = 0;       ///< Semitones between two copies of the wave; 0.1 makes it warm and wide.
};

/// The frequency of a note such as "A4", "F#5" or "Bb2". Throws std::invalid_argument for anything else.
float Note(std::string_view name);

/// Composes a clip from voices:
///
///     kit::Synth("Coin").Notes("B5 E6", 0.06f, {.wave = kit::Wave::Bell, .seconds = 0.3f}).Echo(0.09f, 0.25f).Clip();
///     kit::Synth("Blast").Play({.wave = kit::Wave::Noise, .seconds = 0.7f, .lowPass = {3000, 120}})
///                        .Play({.pitch = {140, 40}, .seconds = 0.4f}).Clip(0.8f);
class Synth {
public:
    explicit Synth(std::string name) : _name(std::move(name)) {}

    Synth& Play(const Voice& voice);

    /// Plays a score on `instrument`, from its `at` on, one word every `stepSeconds`. A word is a note ("C5"), a chord
    /// ("C4+E4+G4"), "x" for the instrument as it stands, "o" for the same played softly, "-" to lengthen the word
    /// before by a step, or "." for a rest. Bar lines ("|") are for the eye.
    Synth& Notes(std::string_view score, float stepSeconds, const Voice& instrument, int times = 1);

    /// Repeats everything every `delaySeconds`, each time duller and `feedback` times as loud.
    Synth& Echo(float delaySeconds, float feedback);

    /// The finished sound, as long as its last echo and with its loudest sample at `peak`.
    engine::AudioClipPtr Clip(float peak = 0.5f) const;
    /// A seamless loop: what rings past its end is heard at its start.
    engine::AudioClipPtr Loop(float seconds, float peak = 0.35f) const;

private:
    float RingingSeconds() const;
    engine::AudioClipPtr Finish(float seconds, float peak) const;
    void Render(std::span<float> out, float peak) const;

    std::string _name;
    std::vector<Voice> _voices;
    float _echoSeconds = 0;
    float _echoFeedback = 0;
};

}  // namespace kit
