#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/RecentList.h"
#include "engine/core/System.h"
#include "engine/jobs/Job.h"

namespace engine {

/// Carries the sources' sounds to the device. Until `OpenDevice` has succeeded, the game runs silently.
class Audio final : public System {
public:
    /// A sound that a source started.
    struct Played {
        AudioClipPtr clip;
        float volume = 0;  ///< As it would be heard: 0 when muted.
    };

    Audio();
    ~Audio() override;

    /// False, with a line in the log, when there is no device to be had.
    bool OpenDevice();

    Ref<SceneObject> listener;  ///< Where spatial sounds are heard from. None: they do not fade.
    RecentList<Played> played;

private:
    friend class AudioSource;

    void Run(Stage) override;
    void OnPause(bool paused) override;
    void Start(AudioSource& source, const Mixer::Cue& cue);
    void Steer(AudioSource& source);
    void RenderOnWorker(const AudioClipPtr& clip);

    Roster<AudioSource, &AudioSource::_place> _sources;
    std::map<AudioClipPtr, Job> _rendering;
    Mixer _mixer;
    Mixer::Owner _lastOwner = 0;
    uint32_t _device = 0;
};

}  // namespace engine
