#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

/// One control over the loudness of several sources.
struct AudioGroup {
    float volume = 1;
};
using AudioGroupPtr = std::shared_ptr<AudioGroup>;

/// Plays clips while it is active and enabled. Its fields may be changed at any time, and apply to all that it is
/// playing. It keeps time by the unscaled clock, so it answers the same with and without a device.
class AudioSource final : public Component {
public:
    AudioClipPtr clip;  ///< What `Play` plays.
    float volume = 1;
    float pitch = 1;  ///< Also its speed.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    AudioGroupPtr group;  ///< Optional.
    /// At 1 it fades evenly to silence at `maxDistance` from the listener; at 0 it is as loud everywhere.
    float spatialBlend = 0;
    float maxDistance = 500;

    /// Starts `clip` from its beginning.
    void Play();
    /// Lays a sound over whatever is playing.
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1);
    void Pause() { _live.paused = true; }
    void Resume() { _live.paused = false; }
    /// One-shots too.
    void Stop();

    /// False while paused.
    bool IsPlaying() const { return !_live.paused && (_live.clipSeconds > 0 || _live.oneShotSecondsLeft > 0); }
    /// Seconds into `clip`.
    float PlayTime() const { return _live.time; }

private:
    friend class Audio;

    struct Live {
        Mixer::Owner owner = 0;
        Mixer::Controls sent;
        float time = 0;
        float clipSeconds = 0;  ///< 0 while no clip is playing.
        float oneShotSecondsLeft = 0;
        bool paused = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    Mixer::Controls CurrentControls() const;

    Transient<Live> _live;
    RosterPlace _place;
};

}  // namespace engine
