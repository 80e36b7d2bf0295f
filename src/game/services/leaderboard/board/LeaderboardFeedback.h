#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace KorvelUtilities::Meta {

/// The sounds of a climb. They are left out while the game's sound is off.
struct LeaderboardAudio {
    engine::Ref<engine::AudioSource> _source;

    void PlayRoll(const engine::AudioClipPtr& roll) const;
    void PlayEnd(const engine::AudioClipPtr& end) const;
    void StopRoll() const;
};

/// The feel of a climb: a knock at each end and ticks between. It does not ask the game's haptics setting.
struct LeaderboardHaptic {
    int _rankVibrationThreshold = 0;  ///< Steps from one tick to the next; 0 for none.

    void Knock() const;
    void Step(int step) const;
};

}  // namespace KorvelUtilities::Meta
