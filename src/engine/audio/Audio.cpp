/*
 * Connects the audio sources to a mixer, and the mixer to either an SDL device or a recording. A
 * device pulls samples through its callback, while a recording has `Run` mix as many as the
 * elapsed time calls for. Each run also moves the sources on and tells the mixer of changed
 * controls. With neither output, sounds are noted in `played` but not mixed.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// About 12 ms: a hit is heard in the frame that shows it.
constexpr int BufferSamples = 512;

// SDL calls this on its own audio thread. The size comes in bytes: 2048 of them are 512 mono
// samples.
void FillBuffer(void* mixer, Uint8* bytes, int byteCount) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size_t(byteCount) / sizeof(float)});
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card ALSA prints a page of complaints, where the log's one line says it all.
void HushAlsa() {
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
}

}  // namespace

Audio::Audio() {
    Join(Stage::Effects);
}

// Closing the device ends the callbacks, which must happen before the mixer they use is destroyed.
Audio::~Audio() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
    if (_device) return true;
    const SDL_AudioSpec format{.freq = AudioClip::SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = BufferSamples,
                               .callback = FillBuffer,
                               .userdata = &_mixer};
    HushAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!_device) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; this sets it going.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void Audio::StartRecording() {
    if (_device) return;
    _recording.emplace();
    _recordedSeconds = 0;
}

std::vector<float> Audio::StopRecording() {
    std::vector<float> recorded = std::move(_recording).value_or(std::vector<float>());
    // An optional that was moved from still holds a value, so without this it would count as
    // recording.
    _recording.reset();
    return recorded;
}

void Audio::Run(Stage) {
    std::erase_if(_rendering, [](const auto& entry) { return entry.second.IsDone(); });
    for (AudioSource* source : _sources) {
        source->Advance(Time::UnscaledDelta());
        Steer(*source);
    }
    if (!_recording) return;
    // Counted from the start, so that frames of any length add up to the right number of samples.
    _recordedSeconds += Time::UnscaledDelta();
    const size_t done = _recording->size();
    // A frame of 1/60 s adds 735 samples. The length never drops below `done`, where the span to
    // be mixed begins.
    _recording->resize(std::max(done, size_t(std::lround(_recordedSeconds * AudioClip::SampleRate))));
    _mixer.Mix(std::span(*_recording).subspan(done));
}

void Audio::OnPause(bool paused) {
    if (_device) SDL_PauseAudioDevice(_device, paused);
}

void Audio::Start(AudioSource& source, const Mixer::Cue& cue) {
    // Brings `sent` up to date, as the volume noted and the mixer's starting controls are both
    // read from it.
    Steer(source);
    played.Add({cue.clip, source._live.sent.volume * cue.gain});
    // A recording waits for the samples so that the sound is in its next mix; with a device a
    // worker makes them, and the game does not stall.
    if (_recording)
        cue.clip->Samples();
    else if (_device)
        RenderOnWorker(cue.clip);
    else
        return;
    _mixer.Start(source._live.owner, cue, source._live.sent);
}

void Audio::RenderOnWorker(const AudioClipPtr& clip) {
    // The entry in `_rendering` keeps a clip from being given a second job while its first is
    // under way.
    if (!clip->IsRendered() && !_rendering.contains(clip)) _rendering[clip] = Job::Start([clip] { clip->Samples(); });
}

void Audio::Steer(AudioSource& source) {
    const Mixer::Controls controls = source.CurrentControls();
    if (controls == source._live.sent) return;
    source._live.sent = controls;
    _mixer.Steer(source._live.owner, controls);
}

}  // namespace engine
