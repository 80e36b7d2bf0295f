#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <vector>

namespace engine {
class Runtime;
}

namespace instruments {

/// What the game mixes while `play` starts sounds and then `seconds` of frames go by, as a device would hear it.
std::vector<float> Record(engine::Runtime& runtime, float seconds, const std::function<void()>& play);

/// Measures of a mono sound at the clips' sample rate, taken as a meter would take them, so that what the game sounds
/// like can be checked by numbers.

float Peak(std::span<const float> samples);
/// Of the whole sound.
float Rms(std::span<const float> samples);
/// Of its loudest 50 ms: how loud a short sound is heard, whatever silence or tail follows it.
float LoudestRms(std::span<const float> samples);
/// Full scale is 0 dB.
float Decibels(float amplitude);

/// The sound's power at evenly spaced frequencies from 0 to half the sample rate, averaged over its length.
class Spectrum {
public:
    explicit Spectrum(std::span<const float> samples);

    /// The share of the power from `fromHertz` up to `toHertz`.
    float Share(float fromHertz, float toHertz) const;
    /// From 0 for sounds with no frequency in common to 1 for the same balance of frequencies.
    float Likeness(const Spectrum& other) const;

private:
    std::vector<double> _power;
};

/// 16-bit PCM, which every player and meter reads. False when the file cannot be written.
bool SaveWav(std::span<const float> samples, const std::filesystem::path& file);

}  // namespace instruments
