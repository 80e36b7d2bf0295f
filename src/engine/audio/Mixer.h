#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Sums the sounds that are playing and holds the sum below full scale. The game steers it from the main thread
/// while the device calls Mix from its own.
class Mixer {
public:
    static constexpr int MaxVoices = 48;

    /// Chosen by the caller, to find a source's voices again.
    using Owner = uint32_t;

    /// What a source sets for all of its voices.
    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool loop = false;  ///< Not for one-shots.
        bool paused = false;

        bool operator==(const Controls&) const = default;
    };

    struct Cue {
        AudioClipPtr clip;
        float gain = 1;
        bool isOneShot = false;
    };

    /// When every voice is busy, the one-shot nearest its end gives way. A clip that has no samples yet starts as
    /// soon as someone else has rendered them.
    void Start(Owner owner, Cue cue, const Controls& controls);
    void Steer(Owner owner, const Controls& controls);
    /// Voices fade over a few milliseconds, so that they do not click.
    void Stop(Owner owner, bool oneShotsToo);

    /// Overwrites `out` with the next mono samples.
    void Mix(std::span<float> out);

private:
    struct Voice {
        Owner owner = 0;
        Cue cue;  ///< Let go only by the main thread: the device's thread never frees memory.
        Controls controls;
        bool busy = false;
        double cursor = 0;
        float level = 0;  ///< The gain being heard, which glides to the gain asked for.
        bool stopping = false;
    };

    Voice* TakeVoice();
    static void Add(Voice& voice, std::span<float> out);
    void Limit(std::span<float> out);

    std::mutex _mutex;
    std::array<Voice, MaxVoices> _voices;
    float _peak = 0;  ///< The limiter's memory of how loud the sum has been.
};

}  // namespace engine
