/*
 * Keeps a source's own account of what is playing, and passes starts and stops on to `Audio` and
 * its mixer. Enabling gives the source a new owner number for its sounds; 0 means disabled, and
 * then nothing starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::Play() {
    if (!_live.owner) return;
    Audio& audio = Use<Audio>();
    audio._mixer.Stop(_live.owner, false);
    _live.paused = false;
    _live.time = 0;
    _live.clipSeconds = clip ? clip->Length() : 0;
    if (clip) audio.Start(*this, {clip});
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
    if (!_live.owner || !sound) return;
    // Of overlapping one-shots, the one with the longest time left decides.
    _live.oneShotSecondsLeft = std::max(_live.oneShotSecondsLeft, sound->Length());
    Use<Audio>().Start(*this, {sound, volumeScale, true});
}

void AudioSource::Stop() {
    if (_live.owner) Use<Audio>()._mixer.Stop(_live.owner, true);
    // `sent` is kept because `Audio::Steer` compares against it to see what the mixer already
    // knows.
    _live = Live{.owner = _live.owner, .sent = _live.sent};
}

void AudioSource::OnEnable() {
    Audio& audio = Use<Audio>();
    audio._sources.Add(*this);
    _live.owner = ++audio._lastOwner;
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Must come before the owner is cleared, as `Stop` needs it to reach the mixer.
    Stop();
    _live.owner = 0;
    Use<Audio>()._sources.Remove(*this);
}

void AudioSource::Advance(float seconds) {
    if (!IsPlaying()) return;
    // At pitch 2, half a second uses up one second of the clip.
    const float heard = seconds * std::max(0.0f, pitch);
    _live.oneShotSecondsLeft = std::max(0.0f, _live.oneShotSecondsLeft - heard);
    if (_live.clipSeconds == 0) return;

    _live.time += heard;
    if (loop)
        _live.time = Repeat(_live.time, _live.clipSeconds);
    else if (_live.time >= _live.clipSeconds)
        _live.time = _live.clipSeconds = 0;
}

Mixer::Controls AudioSource::CurrentControls() const {
    float gain = mute ? 0 : Clamp01(volume) * (group ? Clamp01(group->volume) : 1);
    if (const Ref<SceneObject>& listener = Use<Audio>().listener; listener && spatialBlend > 0)
        gain *= 1 - Clamp01(spatialBlend) * InverseLerp(0, maxDistance, Distance(Position(), listener->Position()));
    return {gain, pitch, loop, _live.paused};
}

}  // namespace engine
