/*
 * Plays each named sound on a child object made for that one playing, so a name can sound several
 * times at once. Playing, stopping and asking all look the sound up through Find, which first
 * drops the sources that are gone. What remains in the sound's source list is what counts as
 * playing.
 */
#include "game/voxel/rubblex/SoundManager.h"

using namespace engine;

namespace Rubblex {
namespace {

constexpr float LingerSeconds = 0.1f;

// The list is emptied before the first source stops, so the sound counts as silent at once.
// Sources are used unchecked, so the list must come fresh from Find.
void Silence(Sound& sound) {
    for (const Ref<AudioSource>& source : std::exchange(sound.source, {})) {
        source->Stop();
        source->Object().Destroy();
    }
}

}  // namespace

void SoundManager::OnCreate() {
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();
}

Sound* SoundManager::Find(std::string_view name) {
    Sound* const sound = sounds.Find([&](const Sound& candidate) { return candidate.name == name; });
    if (!sound) Log::Warning("Sound whit name {} not found!", name);
    if (sound) std::erase_if(sound->source, [](const Ref<AudioSource>& source) { return !source; });
    return sound;
}

AudioSource& SoundManager::AddSource(Sound& sound, std::string auth) {
    AudioSource& source = Object().AddChild(sound.name + " source").Add<AudioSource>();
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.pitch = sound.pitch;
    source.loop = sound.loop;
    source.group = sound.group;
    source.maxDistance = sound.maxDis;
    // A clip of 2 s goes after 2.1 s and counts as playing until then. A looping source stays
    // until it is stopped.
    if (!sound.loop) source.Object().Destroy((sound.clip ? sound.clip->Length() : 0) + LingerSeconds);
    sound.source.push_back(source);
    sound.auth = std::move(auth);
    return source;
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting) {
    Sound* const sound = Find(name);
    if (sound && (ignoreExisting || sound->source.empty())) AddSource(*sound, std::move(auth)).Play();
}

void SoundManager::Play(std::string_view name, std::string auth, bool ignoreExisting, Vec3 pos, bool pitchRandomize,
                        float volumescale) {
    Sound* const sound = Find(name);
    if (!sound || (!ignoreExisting && !sound->source.empty())) return;
    AudioSource& source = AddSource(*sound, std::move(auth));
    source.Object().SetPosition(pos);
    // This scales the new source alone, so the next playing starts from the sound's own volume
    // again.
    source.volume *= volumescale;
    if (pitchRandomize) source.pitch += Random::Range(-sound->pitchRandomize, sound->pitchRandomize);
    if (sound->use3Daudio) source.spatialBlend = 1;
    source.Play();
}

void SoundManager::Stop(std::string_view name) {
    if (Sound* const sound = Find(name)) Silence(*sound);
}

void SoundManager::Stop(std::string_view name, std::string_view auth) {
    // There is one tag for the whole sound, so a match also silences sources started earlier under
    // other tags.
    if (Sound* const sound = Find(name); sound && sound->auth == auth) Silence(*sound);
}

bool SoundManager::IsPlaying(std::string_view name) {
    const Sound* const sound = Find(name);
    return sound && !sound->source.empty();
}

bool SoundManager::IsPlayingArray(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const Sound* const sound = Find(name);
        // Only a known but silent name leads on to the next: silent, unknown, playing gives false.
        if (!sound || !sound->source.empty()) return sound != nullptr;
    }
    return false;
}

}  // namespace Rubblex
