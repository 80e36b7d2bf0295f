#include "content/sounds/Music.h"

#include "content/kit/Synth.h"

using kit::Wave;

namespace sounds {
namespace {

constexpr float BeatsPerMinute = 124;
constexpr float Eighth = 30 / BeatsPerMinute;
constexpr float Bar = 8 * Eighth;
constexpr int BarCount = 16;

// The verse goes C G Am F, C G F G; the chorus F G Em Am, F G C C.
constexpr char Verse[] =
    "E5 . G5 E5 . C5 D5 E5 | D5 . G5 D5 . B4 C5 D5 | C5 . E5 C5 . A4 C5 E5 | F5 . E5 . D5 . C5 . | "
    "E5 . G5 E5 . C5 E5 G5 | B5 . A5 G5 . D5 G5 . | A5 . G5 F5 . C5 F5 A5 | G5 . . D5 E5 F5 G5 .";
constexpr char Chorus[] =
    "A5 - - C6 - A5 G5 F5 | G5 - - B5 - G5 D5 . | G5 - - B5 - G5 E5 G5 | A5 - - - E5 - C5 . | "
    "A5 - - C6 - A5 C6 . | D6 - - B5 - G5 A5 B5 | C6 - - G5 - E5 G5 . | C6 - - - . . . .";

struct Harmony {
    const char *bass, *chord;
};
constexpr Harmony C{"C3 . . C3 G2 . C3 .", "E4+G4+C5"}, G{"G2 . . G2 D3 . G2 .", "D4+G4+B4"};
constexpr Harmony Am{"A2 . . A2 E3 . A2 .", "E4+A4+C5"}, F{"F2 . . F2 C3 . F2 .", "F4+A4+C5"};
constexpr Harmony Em{"E2 . . E2 B2 . E3 .", "E4+G4+B4"};
constexpr Harmony Changes[BarCount] = {C, G, Am, F, C, G, F, G, F, G, Em, Am, F, G, C, C};

void Accompany(kit::Synth& band) {
    for (int bar = 0; bar < BarCount; ++bar) {
        const float start = float(bar) * Bar;
        // Hollow and dulled, so that a phone plays the line by its overtones.
        band.Notes(Changes[bar].bass, Eighth,
                   {.wave = Wave::Square,
                    .at = start,
                    .seconds = 0.24f,
                    .volume = 0.4f,
                    .hold = 0.3f,
                    .decay = 3,
                    .lowPass = {1200, 500}});
        band.Notes(
            Changes[bar].chord, 2 * Eighth,
            {.wave = Wave::Square, .at = start + Eighth, .seconds = 0.15f, .volume = 0.11f, .lowPass = {1900, 900}}, 4);
    }
}

void Drum(kit::Synth& band) {
    // The kick's thump is lost on a phone; its tap is what marks the beat there.
    band.Notes("x . . . x . . o", Eighth, {.pitch = {160, 55}, .seconds = 0.14f, .volume = 0.45f}, BarCount);
    band.Notes("x . . . x . . o", Eighth,
               {.wave = Wave::Noise, .seconds = 0.02f, .volume = 0.2f, .decay = 6, .lowPass = 3500, .highPass = 900},
               BarCount);
    band.Notes(". . x . . . x .", Eighth,
               {.wave = Wave::Noise, .seconds = 0.11f, .volume = 0.3f, .lowPass = 5000, .highPass = 1200}, BarCount);
    band.Notes("o x o x o x o x", Eighth, {.wave = Wave::Noise, .seconds = 0.045f, .volume = 0.1f, .highPass = 7000},
               BarCount);
}

}  // namespace

engine::AudioClipPtr Music() {
    static const engine::AudioClipPtr music = [] {
        kit::Synth band("Music");
        // The tune leads, in the octave where a phone's speaker is loudest.
        band.Notes(Verse, Eighth, {.wave = Wave::Mallet, .seconds = 0.42f, .volume = 0.8f});
        band.Notes(Verse, Eighth,
                   {.wave = Wave::Square, .seconds = 0.2f, .volume = 0.1f, .hold = 0.3f, .lowPass = {2600, 1200}});
        band.Notes(Chorus, Eighth,
                   {.wave = Wave::Triangle,
                    .at = 8 * Bar,
                    .seconds = 0.26f,
                    .volume = 0.36f,
                    .attack = 0.012f,
                    .hold = 0.45f,
                    .decay = 2,
                    .vibrato = 0.1f});
        band.Notes(Chorus, Eighth, {.wave = Wave::Bell, .at = 8 * Bar, .seconds = 0.4f, .volume = 0.2f});
        Accompany(band);
        Drum(band);
        return band.Loop(BarCount * Bar, 0.3f);
    }();
    return music;
}

}  // namespace sounds
