/*
 * Records what the engine mixes and measures it by level and by frequency. Record() runs the game
 * frame by frame while the audio is captured; the other functions take any span of samples and
 * share no state. Spectrum cuts a sound into overlapping frames and adds up their power, which
 * Share() and Likeness() turn into ratios, so neither loudness nor length sways them.
 */
#include "instruments/Listening.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <numeric>

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/System.h"

namespace instruments {
namespace {

constexpr int SampleRate = engine::AudioClip::SampleRate;
/// About 93 ms a frame, which tells apart notes a semitone apart above 250 Hz.
constexpr size_t FrameSize = 4096;

/// In place; the size is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const size_t count = values.size();
    // Puts the values in bit-reversed order, with j counting along as the mirror of i: among 8
    // values, 1 (001) trades with 4 (100) and 3 (011) with 6 (110). Swapping only when i < j keeps
    // a pair from being swapped back.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j |= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    // Joins neighbouring transforms of half the length into one of the full length, from 2 up to
    // the whole. This needs the bit-reversed order made above.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (size_t start = 0; start < count; start += length) {
            std::complex<double> twiddle = 1;
            for (size_t k = 0; k < length / 2; ++k, twiddle *= turn) {
                const std::complex<double> even = values[start + k], odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// The argument's type decides how many bytes are written, hence the casts in SaveWav(). They go
// out in the machine's own order, while WAV wants the lowest byte first, so this relies on a
// little-endian machine.
template <class Number>
void Write(std::ofstream& out, Number value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::vector<float> Record(engine::Runtime& runtime, float seconds, const std::function<void()>& play) {
    constexpr float Frame = 1.0f / 60;
    engine::Audio& audio = engine::Use<engine::Audio>();
    // Recording starts before play(), which may run frames of its own and have them heard too. A
    // remainder shorter than a frame still gets a whole one.
    audio.StartRecording();
    play();
    for (float left = seconds; left > 0; left -= Frame) runtime.RunFrame(Frame);
    return audio.StopRecording();
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

float LoudestRms(std::span<const float> samples) {
    // A twentieth of a second, or the whole sound if that is shorter, in which case the result
    // equals Rms().
    const size_t window = std::min(samples.size(), size_t(SampleRate / 20));
    if (window == 0) return 0;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        // Keeps a running sum, so the cost does not grow with the window. With a window of 3,
        // sample 3 enters as sample 0 leaves; sums count only once the window is full.
        if (i >= window) sum -= double(samples[i - window]) * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum);
    }
    return float(std::sqrt(std::max(loudest, 0.0) / double(window)));
}

float Decibels(float amplitude) {
    // The floor turns silence into -120 dB instead of minus infinity.
    return 20 * std::log10(std::max(amplitude, 1e-6f));
}

Spectrum::Spectrum(std::span<const float> samples) : _power(FrameSize / 2 + 1) {
    std::vector<std::complex<double>> frame(FrameSize);
    // Frames start half a frame apart, and the first is taken even for a short or empty sound,
    // with zeros past its end. 5000 samples give frames at 0 and 2048; one at 4096 would add
    // nothing new.
    for (size_t start = 0; start == 0 || start + FrameSize / 2 < samples.size(); start += FrameSize / 2) {
        for (size_t i = 0; i < FrameSize; ++i) {
            // Fades the frame's ends to 0, so that cutting the sound does not smear its
            // frequencies. Where two frames overlap, their weights add up to 1.
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / FrameSize);
            frame[i] = start + i < samples.size() ? hann * samples[start + i] : 0;
        }
        Transform(frame);
        for (size_t bin = 0; bin < _power.size(); ++bin) _power[bin] += std::norm(frame[bin]);
    }
}

float Spectrum::Share(float fromHertz, float toHertz) const {
    const double total = std::accumulate(_power.begin(), _power.end(), 0.0);
    if (total == 0) return 0;
    const auto bin = [](float hertz) {
        return std::clamp(size_t(hertz * FrameSize / SampleRate), size_t(0), FrameSize / 2);
    };
    // The upper bin is left out, so bands that meet, such as 0 to 250 and 250 to 4000 Hz, count no
    // bin twice.
    return float(std::accumulate(_power.begin() + bin(fromHertz), _power.begin() + bin(toHertz), 0.0) / total);
}

float Spectrum::Likeness(const Spectrum& other) const {
    // Of the magnitudes rather than the powers, so that one loud partial does not decide it alone.
    double both = 0, mine = 0, theirs = 0;
    for (size_t bin = 0; bin < _power.size(); ++bin) {
        both += std::sqrt(_power[bin] * other._power[bin]);
        mine += _power[bin];
        theirs += other._power[bin];
    }
    // Dividing by both totals cancels loudness: if the other sound has 4 times the power in every
    // bin, both is 2 × mine and the root is 2 × mine as well, giving 1. Silence on either side
    // gives 0.
    return mine > 0 && theirs > 0 ? float(both / std::sqrt(mine * theirs)) : 0;
}

bool SaveWav(std::span<const float> samples, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header make 36, then the samples.
    Write(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Write(out, uint32_t(16));
    Write(out, uint16_t(1));  // PCM
    Write(out, uint16_t(1));  // mono
    Write(out, uint32_t(SampleRate));
    Write(out, uint32_t(SampleRate * 2));
    Write(out, uint16_t(2));
    Write(out, uint16_t(16));
    out.write("data", 4);
    Write(out, bytes);
    // Clamped first, since a mix louder than full scale would not fit 16 bits.
    for (const float sample : samples) Write(out, int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    // A stream that failed to open or write stays failed, so one look at the end covers the
    // earlier writes.
    return bool(out);
}

}  // namespace instruments
