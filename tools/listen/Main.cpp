/*
 * Room starts the game with the runner scene's sounds, and the Print functions play through it in
 * turn, measure what they recorded and print one table each. They share one runtime, sound manager
 * and mixer, so the recordings follow one another in a single running game. Hear() is the path for
 * sounds that may also be saved, while PrintRepeats() calls Record() itself because it runs its
 * own frames.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/sounds/Effects.h"
#include "content/sounds/Music.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "instruments/Listening.h"

// Plays every sound of the game through its own sound manager and mixer, with no device, and prints how loud each
// is, how copies of one effect that start together add up, and where the music's energy lies. With --wav it also
// writes each of them to a file to be listened to.

using namespace engine;
using namespace instruments;

namespace {

// Recorded past the length asked for, so that the end of a clip is not cut off.
constexpr float Tail = 0.1f;
/// Enough to tell apart what a copy adds from what it only makes last longer.
constexpr int PileSizes[] = {4, 7};

// The runtime is a member, so it is already running when the constructor's body opens the scene.
struct Room {
    Runtime runtime;
    std::filesystem::path wavFolder;

    Room() {
        Scenes::Open([](Scene& scene) {
            scenes::RunnerScene s(scene);
            scenes::AddSounds(s);
        });
        runtime.RunFrame(1.0f / 60);
        // With the music playing, every measurement would include it.
        SoundManager::Instance().SetMusicOn(false);
    }

    /// `name` is that of its file with --wav: none for a sound that is only measured.
    std::vector<float> Hear(const std::string& name, float seconds, const std::function<void()>& play) {
        // The WAV is written from the very samples that are measured. If that fails, the exception
        // ends the run, so no file goes missing unnoticed.
        std::vector<float> heard = Record(runtime, seconds + Tail, play);
        if (!wavFolder.empty() && !name.empty() && !SaveWav(heard, wavFolder / (name + ".wav")))
            throw std::runtime_error(fmt::format("cannot write {}", (wavFolder / name).string()));
        return heard;
    }

    std::vector<float> HearClip(const std::string& name, const AudioClipPtr& clip) {
        // Plays this very clip on the effects' source. PlaySound() takes an entry, which can hold
        // several clips, and so cannot be told which one to play.
        return Hear(name, clip->Length(), [&] { SoundManager::Instance().SfxSource->PlayOneShot(clip); });
    }
};

// The last column lowers the loudest rms by what lies below 250 Hz. The share is one of power,
// hence 10 and not 20 times the logarithm: at a share of 0.5, -12 dB becomes -15. The floor limits
// the drop to 60 dB.
void PrintLevels(std::string_view name, std::span<const float> heard) {
    fmt::print("{:<34} {:>7.1f} {:>7.1f} {:>7.1f}\n", name, Decibels(Peak(heard)), Decibels(LoudestRms(heard)),
               Decibels(LoudestRms(heard)) + 10 * std::log10(std::max(Spectrum(heard).Share(250, 22050), 1e-6f)));
}

void PrintEffects(Room& room) {
    fmt::print("{:<34} {:>7} {:>7} {:>7}\n", "dBFS", "peak", "rms", "phone");
    for (const sounds::Effect& effect : sounds::Effects())
        for (size_t i = 0; i < effect.variants.size(); ++i) {
            // Variants count from 1, and the same name labels the row and the file.
            const std::string name = fmt::format("{}-{}", effect.name, i + 1);
            PrintLevels(name, room.HearClip(name, effect.variants[i]));
        }
    PrintLevels("Tap", room.HearClip("Tap", sounds::Tap()));
}

void PrintPiles(Room& room) {
    fmt::print("\nCopies of one effect asked for in the same frame, peak dBFS\n");
    SoundManager& manager = SoundManager::Instance();
    for (const sounds::Effect& effect : sounds::Effects()) {
        std::string line = fmt::format("{:<34}", effect.name);
        for (const int copies : PileSizes) {
            // Each effect carries a pointer to its member of the manager, so the entry played is
            // the manager's own.
            SoundAndHaptic& entry = manager.*effect.field;
            // All copies are asked for before a frame runs, so they fall into the same one. Four
            // identical copies that simply added up would peak 12 dB above one, and seven 17 dB,
            // which gives the figures a scale.
            const std::vector<float> heard = room.Hear(fmt::format("{}-x{}", effect.name, copies), 2.5f, [&] {
                for (int i = 0; i < copies; ++i) manager.PlaySound(entry);
            });
            line += fmt::format(" x{} {:>6.1f}", copies, Decibels(Peak(heard)));
        }
        fmt::print("{}\n", line);
    }
}

/// The commonest effects asked for over and over for a second, as a row of hands or a crowd asks for them.
void PrintRepeats(Room& room) {
    fmt::print("\nOne effect asked for again and again for a second: peak and loudest rms, dBFS\n");
    SoundManager& manager = SoundManager::Instance();
    for (const auto field :
         {&SoundManager::HandShot, &SoundManager::ThiefBulletHit, &SoundManager::GateBulletHit, &SoundManager::Coin}) {
        // Finds the effect by its member pointer to get its name. The result is used without a
        // check, so a field listed above must also be in Effects().
        const sounds::Effect& effect = *std::ranges::find(sounds::Effects(), field, &sounds::Effect::field);
        std::string line = fmt::format("{:<34}", effect.name);
        for (const int perSecond : {10, 30, 60}) {
            // Frames from one request to the next: 6, 2 and 1. A rate has to divide 60 to be met
            // exactly.
            const int frames = 60 / perSecond;
            // The second of requests runs its frames inside play(), which is recorded as well; the
            // 1.5 s that follow catch what is still sounding.
            std::vector<float> heard = Record(room.runtime, 1.5f, [&] {
                for (int frame = 0; frame < 60; ++frame) {
                    if (frame % frames == 0) manager.PlaySound(manager.*field);
                    room.runtime.RunFrame(1.0f / 60);
                }
            });
            line +=
                fmt::format(" {}/s {:>6.1f} {:>6.1f}", perSecond, Decibels(Peak(heard)), Decibels(LoudestRms(heard)));
        }
        fmt::print("{}\n", line);
    }
}

void PrintMusic(Room& room) {
    const AudioClipPtr music = sounds::Music();
    // Played as an effect, since Room has switched the music off. It still passes through the
    // mixer like the other sounds.
    const std::vector<float> heard = room.HearClip("Music", music);
    const Spectrum spectrum(heard);
    fmt::print(
        "\nMusic: peak {:.1f} dBFS, rms {:.1f} dBFS; energy below 250 Hz {:.0f}%, 250 Hz to 4 kHz {:.0f}%, above "
        "{:.0f}%\n",
        Decibels(Peak(heard)), Decibels(Rms(heard)), 100 * spectrum.Share(0, 250), 100 * spectrum.Share(250, 4000),
        100 * spectrum.Share(4000, 22050));
    // The share of power above 250 Hz, in decibels, is added to the rms of the whole piece: a
    // quarter of the power would lower it by 6 dB.
    fmt::print("       rms above 250 Hz {:.1f} dBFS\n",
               Decibels(Rms(heard)) + 10 * std::log10(spectrum.Share(250, 22050)));
}

// Prints a grid with a row for each shot and a column for each hit; the nearer a figure is to 1,
// the more alike the two sound. The empty names keep these clips from being written as files.
void PrintLikeness(Room& room) {
    const SoundManager& manager = SoundManager::Instance();
    fmt::print("\nLikeness of spectra, shot against hit\n");
    for (const AudioClipPtr& shot : manager.HandShot.audioClips) {
        const Spectrum shotSpectrum(room.HearClip("", shot));
        std::string line = fmt::format("{:<8}", "shot");
        for (const AudioClipPtr& hit : manager.ThiefBulletHit.audioClips)
            line += fmt::format(" {:.3f}", shotSpectrum.Likeness(Spectrum(room.HearClip("", hit))));
        fmt::print("{}\n", line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Measures the game's sounds as the mixer plays them, with no device.");
    std::filesystem::path wavFolder;
    commandLine.add_option("--wav", wavFolder, "Also write each sound to a WAV file in this folder")
        ->check(CLI::ExistingDirectory);
    // Returns from main on a mistake or --help, before Room starts the engine.
    CLI11_PARSE(commandLine, argc, argv);

    Room room;
    // Has to be set before the first Print call, as Hear() looks at it for every sound.
    room.wavFolder = wavFolder;
    PrintEffects(room);
    PrintPiles(room);
    PrintRepeats(room);
    PrintMusic(room);
    PrintLikeness(room);
    room.runtime.Quit();
}
