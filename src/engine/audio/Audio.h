#pragma once

#include <map>
#include <optional>
#include <vector>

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

    /// Mixes in step with the game's clock instead of a device's, so that what a run sounds like can be measured
    /// afterwards. Clips are rendered where they start, and what started before is not heard. Not while a device is
    /// open.
    void StartRecording();
    /// All that was mixed since `StartRecording`, mono at `AudioClip::SampleRate`; then it stops recording. What is
    /// still sounding goes on in the next recording.
    std::vector<float> StopRecording();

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
    std::optional<std::vector<float>> _recording;
    double _recordedSeconds = 0;
};

}  // namespace engine
