#pragma once

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"

namespace Rubblex {

/// A named clip, how it is played, and the sources that are playing it.
struct Sound {
    std::string name;
    engine::AudioClipPtr clip;
    engine::List<engine::Ref<engine::AudioSource>> source;
    std::string auth;  ///< The tag of whoever started it last.
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool use3Daudio = false;  ///< When it is played at a place, it fades out to `maxDis`.
    float maxDis = 500;
    float pitchRandomize = 0;  ///< How far the pitch may stray either way.
    engine::AudioGroupPtr group;
};

/// Plays the sounds of voxel objects by name, each on a source made for the occasion. It outlives scene loads.
class SoundManager : public engine::Component {
public:
    static inline engine::Ref<SoundManager> instance;

    engine::List<Sound> sounds;

    /// Without `ignoreExisting`, a sound that is playing is not started again.
    void Play(std::string_view name, std::string auth, bool ignoreExisting = true);
    void Play(std::string_view name, std::string auth, bool ignoreExisting, engine::Vec3 pos, bool pitchRandomize,
              float volumescale);
    void Stop(std::string_view name);
    /// Only if it was last started with that tag.
    void Stop(std::string_view name, std::string_view auth);
    bool IsPlaying(std::string_view name);
    /// Whether any of them plays. A name without a sound ends the search.
    bool IsPlayingArray(const std::vector<std::string>& names);

private:
    void OnCreate() override;
    /// With only its live sources. Null, and a warning, for an unknown name.
    Sound* Find(std::string_view name);
    engine::AudioSource& AddSource(Sound& sound, std::string auth);
};

}  // namespace Rubblex
