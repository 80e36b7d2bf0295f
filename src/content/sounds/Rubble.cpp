/*
 * Synthesises five sounds for breaking rubble and lists them in a `Rubblex::SoundManager` added to
 * the given object. Each builder passes a name from the header to its synth and layers notes or
 * noise into a clip. The manager's entries must carry those same names, since a sound is known by
 * its name. All five share one audio group.
 */
#include "content/sounds/Rubble.h"

#include "content/kit/Synth.h"
#include "game/voxel/rubblex/SoundManager.h"

using namespace engine;
using kit::Synth;
using kit::Wave;

namespace sounds {
namespace {

AudioClipPtr Crumble() {
    return Synth(rubble::Crumble)
        .Play({.pitch = {300, 90}, .seconds = 0.18f, .volume = 0.5f})
        .Notes("x o x . o o . o", 0.035f,
               {.wave = Wave::Noise, .seconds = 0.06f, .volume = 1.6f, .decay = 5, .lowPass = 2200, .highPass = 300})
        .Clip(0.36f);
}

AudioClipPtr Clink() {
    return Synth(rubble::Clink)
        .Play({.wave = Wave::Noise, .seconds = 0.05f, .decay = 7, .highPass = 2500})
        .Notes("E7 C7 G7 . E7", 0.045f, {.wave = Wave::Bell, .seconds = 0.22f, .volume = 0.5f})
        .Clip(0.3f);
}

AudioClipPtr Clank() {
    return Synth(rubble::Clank)
        .Play({.pitch = {120, 50}, .seconds = 0.15f})
        .Notes("C4+F#4+A5", 0.1f, {.wave = Wave::Bell, .seconds = 0.35f, .volume = 0.6f, .decay = 6})
        .Clip(0.36f);
}

AudioClipPtr Chime() {
    return Synth(rubble::Chime).Notes("E6 C6 G5 C6", 0.22f, {.wave = Wave::Bell, .seconds = 0.8f}).Clip(0.36f);
}

AudioClipPtr Tune() {
    // Both parts hold two bars of eight steps, so they end together at 16 * 0.2 = 3.2 s, the
    // length given to `Loop`. A step added to one part has to be added to the other and to that
    // count.
    constexpr float Step = 0.2f;
    return Synth(rubble::Tune)
        .Notes("E5 . G5 E5 C5 . D5 E5 | F5 . A5 F5 D5 . B4 D5", Step, {.wave = Wave::Mallet, .seconds = 0.35f})
        .Notes("C3 . G3 . C3 . G3 . | D3 . A3 . G2 . G3 .", Step, {.wave = Wave::Triangle, .volume = 0.7f})
        .Loop(16 * Step);
}

}  // namespace

void BuildRubbleSounds(SceneObject& root) {
    const auto group = std::make_shared<AudioGroup>(0.9f);
    // Reads the entry's name back from the clip, so it cannot drift from the one given to the
    // synth.
    const auto hit = [&](const AudioClipPtr& clip) -> Rubblex::Sound {
        return {.name = clip->Name(),
                .clip = clip,
                .use3Daudio = true,
                .maxDis = 60,
                .pitchRandomize = 0.15f,
                .group = group};
    };
    root.Add<Rubblex::SoundManager>().sounds = {
        hit(Crumble()),
        hit(Clink()),
        hit(Clank()),
        {.name = rubble::Chime, .clip = Chime(), .group = group},
        {.name = rubble::Tune, .clip = Tune(), .loop = true, .group = group},
    };
}

}  // namespace sounds
