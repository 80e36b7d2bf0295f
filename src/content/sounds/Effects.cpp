/*
 * Synthesises the game's sound effects in code and ties each to its SoundManager field and its
 * haptic. Small helpers describe recurring voices such as thumps, clicks and chimes; the Add
 * functions layer them through Synth into clips and append rows to one list, which Effects builds
 * on its first call and then shares. Button taps, the climb and the arrival stand outside that
 * list and are each made once, on first use, while the footage's shots are made anew on each call.
 */
#include "content/sounds/Effects.h"

#include "content/kit/Interface.h"
#include "content/kit/Synth.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Haptics.h"
#include "engine/storage/Stores.h"

using kit::Synth;
using kit::Voice;
using kit::Wave;

// Whatever has a pitch is in C major, so that a busy road plays along with the music. A phone's speaker gives next to
// nothing below 250 Hz, so every thump has something higher on top of it.

namespace sounds {
namespace {

using Clips = std::vector<engine::AudioClipPtr>;
using enum SoundAndHaptic::HapticState;

// Peaks. What can sound ten times a second is kept well below what sounds once. Heard loudness goes shot < hit < coin
// < gate, so that what the player earns stands out from the din of earning it.
constexpr float Patter = 0.2f, Plain = 0.36f, Loud = 0.5f;
constexpr float Murmur = 0.12f;  // Shots never stop, and must stay under the hits that they cause.
constexpr float Report = 0.3f;   // Shots in footage, which is about the fire: over the hits, under what is won.
constexpr float Chink = 0.25f;   // Coins, a step above the hits.
// Names the last value of a row, so that the tables do not end in a bare "true". Rows without it
// keep the default of Effect.
constexpr bool InTurn = true;

/// One variant for each note; `compose` gets its frequency.
template <class Compose>
Clips OnNotes(std::initializer_list<const char*> notes, Compose compose) {
    // Clips keep the order of the notes, which matters for effects that are played in turn.
    Clips clips;
    for (const char* note : notes) clips.push_back(compose(kit::Note(note)));
    return clips;
}

// The pitch drops to 0.3 of where it starts, so Thump(130, 0.5f) falls from 130 to 39 Hz.
Voice Thump(float hertz, float seconds, float at = 0) {
    return {.pitch = {hertz, hertz * 0.3f}, .at = at, .seconds = seconds};
}

// A 35 ms burst of noise between a third of `hertz` and `hertz`: Click(3000) keeps roughly 1000 to
// 3000 Hz. This is often the part that a phone's speaker can carry when it is laid over a thump.
Voice Click(float hertz, float volume = 0.5f) {
    return {
        .wave = Wave::Noise, .seconds = 0.035f, .volume = volume, .decay = 7, .lowPass = hertz, .highPass = hertz / 3};
}

// Noise whose low-pass closes from `fromHertz` down to 110 Hz, so it starts bright and ends as a
// dull tail. Raising `fromHertz` sharpens the start and leaves the end as it is.
Voice Rumble(float seconds, float fromHertz) {
    return {.wave = Wave::Noise, .seconds = seconds, .volume = 1.6f, .lowPass = {fromHertz, 110}};
}

// The sound swells for the first 45% of its length, 0.072 s of a 0.16 s throw, and `band` moves
// the low-pass meanwhile. The high-pass stays at 250 Hz, so a band that goes near or below that
// leaves almost nothing to hear; the lowest end used here is 400.
Voice Whoosh(float seconds, kit::Sweep band) {
    return {.wave = Wave::Noise,
            .seconds = seconds,
            .attack = seconds * 0.45f,
            .decay = 2,
            .lowPass = band,
            .highPass = 250,
            .resonance = 0.55f};
}

// The argument is a delay and not a length, unlike the first one of Chime and Bars: Brass(0.38f)
// starts 0.38 s late and each note still takes its 0.16 s. No pitch is set, because the voice is
// handed to Notes, which names the pitches.
Voice Brass(float at = 0) {
    return {.wave = Wave::Saw,
            .at = at,
            .seconds = 0.16f,
            .volume = 0.6f,
            .attack = 0.012f,
            .hold = 0.45f,
            .decay = 2,
            .lowPass = {3200, 1500},
            .detune = 0.08f};
}

// Takes the length first and the delay second, so Chime(0.3f, 0.2f) rings for 0.3 s from 0.2 s on.
// As with Brass, the pitch comes from Notes.
Voice Chime(float seconds, float at = 0, float volume = 1) {
    return {.wave = Wave::Bell, .at = at, .seconds = seconds, .volume = volume};
}

// The same order of arguments as Chime, with a wooden tone in place of the bell.
Voice Bars(float seconds, float at = 0) {
    return {.wave = Wave::Mallet, .at = at, .seconds = seconds};
}

/// A breath of air with a chirp that rises, where the hit it causes is low, woody and falls.
Clips Shots(float peak) {
    // The chirp starts an octave above the note and rises from there: G5, about 784 Hz, gives 1568
    // to 2038 Hz. Only the peak differs between the shots of play and those of footage, so a
    // change to the voices is heard in both.
    return OnNotes({"G5", "A5", "C6"}, [peak](float hertz) {
        return Synth("Shot")
            .Play({.wave = Wave::Noise,
                   .seconds = 0.07f,
                   .volume = 0.6f,
                   .attack = 0.008f,
                   .hold = 0.2f,
                   .lowPass = {6000, 2500},
                   .highPass = 1500})
            .Play({.wave = Wave::Triangle,
                   .pitch = {hertz * 2, hertz * 2.6f},
                   .seconds = 0.06f,
                   .volume = 0.5f,
                   .hold = 0.2f})
            .Clip(peak);
    });
}

// Each row gives a name, the SoundManager field it belongs to, a haptic and the variants. OnNotes
// returns a whole list of variants, while a single clip needs braces of its own to make a list of
// one.
void AddTargets(std::vector<Effect>& effects) {
    effects.insert(
        effects.end(),
        {
            {"HandShot", &SoundManager::HandShot, None, Shots(Murmur)},
            {"HandThrow", &SoundManager::HandThrow, None,
             OnNotes({"G5", "C6"},
                     [](float hertz) {
                         // The note steers the filter and not a tone: for C6 the low-pass opens
                         // from about 1047 to 3140 Hz, so the variants differ in brightness.
                         return Synth("Throw").Play(Whoosh(0.16f, {hertz, hertz * 3})).Clip(Murmur);
                     })},
            {"ThiefBulletHit", &SoundManager::ThiefBulletHit, Light,
             OnNotes(
                 {"G3", "A3", "C4"},
                 [](float hertz) {
                     // The pitch falls from an octave above the note to a fifth above it, 392 to
                     // 294 Hz for G3. Doubling keeps even the lowest variant over the 250 Hz that
                     // a phone's speaker needs.
                     return Synth("Hit")
                         .Play({.wave = Wave::Mallet, .pitch = {hertz * 2, hertz * 1.5f}, .seconds = 0.12f, .decay = 5})
                         .Play(Click(1200, 0.5f))
                         .Clip(Patter);
                 })},
            {"ThiefDeath", &SoundManager::ThiefDeath, Light,
             OnNotes({"C5", "D5", "E5", "G5"},
                     [](float hertz) {
                         // Rises where the hit falls, so that a kill stands out from the hits
                         // before it: C5 goes from about 262 to 785 Hz.
                         return Synth("Pop")
                             .Play({.pitch = {hertz / 2, hertz * 1.5f}, .seconds = 0.08f, .decay = 5})
                             .Play(Click(1500, 0.3f))
                             .Clip(Patter);
                     })},
            {"GateBarrierBulletHit", &SoundManager::GateBarrierBulletHit, Light,
             OnNotes({"E4", "G4", "A4"},
                     [](float hertz) {
                         // The knock stays on its note, and the click over it adds noise from 600
                         // to 1800 Hz.
                         return Synth("Knock")
                             .Play({.wave = Wave::Mallet, .pitch = hertz, .seconds = 0.14f})
                             .Play(Click(1800, 0.6f))
                             .Clip(Patter);
                     })},
            {"GateBarrierDestroy",
             &SoundManager::GateBarrierDestroy,
             Medium,
             {Synth("Splinter").Play(Rumble(0.32f, 4200)).Notes("A4 E4 G4 C4 D4", 0.045f, Bars(0.1f)).Clip(Plain)}},
            {"Fire",
             &SoundManager::Fire,
             None,
             {Synth("Pew")
                  .Play({.wave = Wave::Square, .pitch = {1100, 240}, .seconds = 0.14f, .lowPass = 2600})
                  .Play(Click(4000))
                  .Clip(Patter)}},
            {"FireHit",
             &SoundManager::FireHit,
             Medium,
             {Synth("Sting")
                  .Play({.wave = Wave::Saw, .pitch = {520, 220}, .seconds = 0.22f, .hold = 0.2f, .lowPass = 2000})
                  .Play(Thump(260, 0.14f))
                  .Clip(Plain)}},
            {"TntExplosion",
             &SoundManager::TntExplosion,
             Heavy,
             {Synth("Blast").Play(Rumble(0.9f, 3400)).Play(Thump(130, 0.5f)).Play(Click(5000, 1)).Clip(Loud)}},
        });
}

// In "Shimmer" the notes and the air are timed to end together: the eighth note starts at 7 x
// 0.055 = 0.385 s and lasts 0.22 s, which comes to 0.605 s against the whoosh's 0.6 s. Changing
// the step or the number of notes calls for a new length of the whoosh.
void AddGates(std::vector<Effect>& effects) {
    effects.insert(
        effects.end(),
        {
            {"GateBulletHit", &SoundManager::GateBulletHit, Light,
             OnNotes(
                 {"C5", "D5", "E5", "G5", "A5", "C6"},
                 [](float hertz) {
                     // Six notes of a C major pentatonic scale, played in turn, so that a stream
                     // of bullets into a gate climbs from C5 to C6. Reordering the notes would
                     // break the climb.
                     return Synth("Tick").Play({.wave = Wave::Mallet, .pitch = hertz, .seconds = 0.16f}).Clip(Patter);
                 }),
             InTurn},
            {"GatePass",
             &SoundManager::GatePass,
             Medium,
             {Synth("Through")
                  .Notes("C5 E5 G5 C6", 0.045f, Chime(0.3f))
                  .Play(Whoosh(0.22f, {700, 4500}))
                  .Echo(0.1f, 0.2f)
                  .Clip(Plain)}},
            {"GatePassFail",
             &SoundManager::GatePassFail,
             Medium,
             {Synth("Refused")
                  .Notes("E4+E5 C4+C5 -", 0.11f,
                         {.wave = Wave::Triangle, .seconds = 0.13f, .hold = 0.2f, .lowPass = 1100})
                  .Clip(Patter)}},
            {"HandDissolve",
             &SoundManager::HandDissolve,
             Light,
             {Synth("Shimmer")
                  .Play(Whoosh(0.6f, {1200, 8000}))
                  .Notes("G5 A5 C6 D6 E6 G6 A6 C7", 0.055f, Chime(0.22f, 0, 0.5f))
                  .Clip(Plain)}},
        });
}

// The sweeps here end on the notes they lead to. "Fever" slides from 130 to 1046 Hz, C3 to C6,
// over 0.42 s, and the chord with C6 on top enters at 0.38 s, just before the slide is done.
// "Charged" goes from 392 to 1568 Hz, G4 to G6, in 0.25 s, and its G6 chime enters at 0.2 s. A new
// pitch for either end needs new notes to match.
void AddFever(std::vector<Effect>& effects) {
    effects.insert(
        effects.end(),
        {
            {"FeverGatePass",
             &SoundManager::FeverGatePass,
             Heavy,
             {Synth("Fever")
                  .Play({.wave = Wave::Saw,
                         .pitch = {130, 1046},
                         .seconds = 0.42f,
                         .volume = 0.5f,
                         .hold = 0.8f,
                         .lowPass = {600, 4000},
                         .detune = 0.15f})
                  .Play(Whoosh(0.7f, {400, 7000}))
                  .Notes("C5+E5+G5+C6 - - -", 0.1f, Brass(0.38f))
                  .Echo(0.14f, 0.25f)
                  .Clip(Loud)}},
            {"FeverRocketSent",
             &SoundManager::FeverRocketSent,
             Light,
             {Synth("Launch")
                  .Play(Whoosh(0.34f, {500, 3800}))
                  .Play({.pitch = {300, 1100}, .seconds = 0.3f, .volume = 0.25f})
                  .Clip(Patter)}},
            {"FeverRocketExplosion", &SoundManager::FeverRocketExplosion, Medium,
             OnNotes({"C3", "D3", "E3"},
                     [](float hertz) {
                         // One note sets both layers: C3, about 131 Hz, opens the rumble at some
                         // 2600 Hz and drops the thump from 131 to 39 Hz. The rumble is what
                         // carries on a small speaker, as the thump lies wholly below 250 Hz.
                         return Synth("Burst").Play(Rumble(0.42f, hertz * 20)).Play(Thump(hertz, 0.25f)).Clip(Plain);
                     })},
            {"TeseractBulletHit", &SoundManager::TeseractBulletHit, Light,
             OnNotes({"E6", "G6", "A6"},
                     [](float hertz) {
                         // The pattern names no notes, so the voice brings its own pitch. The
                         // strokes are 0.035 s apart and last 0.06 s, so they run into one
                         // another.
                         return Synth("Clatter")
                             .Notes("x o o", 0.035f, {.wave = Wave::Mallet, .pitch = hertz, .seconds = 0.06f})
                             .Play(Click(3500))
                             .Clip(Patter);
                     })},
            {"TeseractFullorSent",
             &SoundManager::TeseractFullorSent,
             Medium,
             {Synth("Charged")
                  .Play({.wave = Wave::Triangle,
                         .pitch = {392, 1568},
                         .seconds = 0.25f,
                         .hold = 0.6f,
                         .vibrato = 0.6f,
                         .vibratoRate = 24})
                  .Notes("G6", 0.1f, Chime(0.3f, 0.2f))
                  .Clip(Plain)}},
        });
}

// "Unlocked" is made of two phrases joined by their timing: six notes at 0.05 s take 0.3 s, and
// the chord's delay of 0.32 s puts it right after them. Adding a note to the run means delaying
// the chord too.
void AddRewards(std::vector<Effect>& effects) {
    effects.insert(
        effects.end(),
        {
            {"Coin", &SoundManager::Coin, Light,
             OnNotes({"G5", "A5", "B5"},
                     [](float hertz) {
                         // The ratio of a pure fourth. From G5, A5 and B5 it leads to C6, D6 and
                         // E6, so each variant stays in C major; a start on F5 would land on B
                         // flat, outside the key.
                         constexpr float Fourth = 4.0f / 3;
                         // The second tone enters at 0.055 s, before the first has ended at 0.08
                         // s, so the two are heard as one coin.
                         return Synth("Coin")
                             .Play({.wave = Wave::Bell, .pitch = hertz, .seconds = 0.08f})
                             .Play({.wave = Wave::Bell, .pitch = hertz * Fourth, .at = 0.055f, .seconds = 0.24f})
                             .Clip(Chink);
                     }),
             InTurn},
            {"Gem",
             &SoundManager::Gem,
             Light,
             {Synth("Gem").Notes("E6 G6 B6 E7", 0.04f, Chime(0.3f)).Echo(0.11f, 0.25f).Clip(Patter)}},
            {"MoneyTankHit", &SoundManager::MoneyTankHit, Light,
             OnNotes({"C5", "D5", "E5"},
                     [](float hertz) {
                         // The strong detune makes the bell sound like struck metal and not like a
                         // clean note, which sets it apart from the coin.
                         return Synth("Clank")
                             .Play({.wave = Wave::Bell, .pitch = hertz, .seconds = 0.16f, .decay = 5, .detune = 0.5f})
                             .Play(Click(3000))
                             .Clip(Patter);
                     })},
            {"MoneyTankDestroy",
             &SoundManager::MoneyTankDestroy,
             Medium,
             {Synth("Jackpot")
                  .Play(Rumble(0.3f, 3000))
                  .Notes("C6 G6 E6 A6 G6 C7", 0.05f, Chime(0.18f, 0.06f, 0.5f))
                  .Clip(Plain)}},
            {"CrystalMerge",
             &SoundManager::CrystalMerge,
             Medium,
             {Synth("Merge")
                  .Play({.pitch = {260, 780}, .seconds = 0.1f, .hold = 0.4f})
                  .Notes("G5+C6 E6+G6", 0.07f, Chime(0.4f, 0.07f, 0.6f))
                  .Echo(0.12f, 0.22f)
                  .Clip(Plain)}},
            {"CrystalOrTierOrHandPopUpState",
             &SoundManager::CrystalOrTierOrHandPopUpState,
             Medium,
             {Synth("Unlocked")
                  .Notes("C5 E5 G5 C6 E6 G6", 0.05f, Bars(0.25f))
                  .Notes("C5+G5+E6+C7", 0.1f, Chime(0.9f, 0.32f, 0.6f))
                  .Echo(0.16f, 0.25f)
                  .Clip(Loud)}},
            {"Rewarded",
             &SoundManager::Rewarded,
             Medium,
             {Synth("Reward").Notes("G5 C6 E6 . C6 G6", 0.06f, Chime(0.35f)).Clip(Plain)}},
            {"Divide",
             &SoundManager::Divide,
             Light,
             {Synth("Divide")
                  .Notes("x . x", 0.04f, {.wave = Wave::Triangle, .pitch = {880, 440}, .seconds = 0.09f})
                  .Clip(Patter)}},
        });
}

/// With one variant in turn, handling a crystal draws nothing from the game's generator.
void AddBoard(std::vector<Effect>& effects) {
    // Fills in what the rows below share, a single clip and playing in turn, so that a row cannot
    // forget the latter.
    const auto add = [&](std::string_view name, SoundAndHaptic SoundManager::*field, SoundAndHaptic::HapticState haptic,
                         engine::AudioClipPtr clip) {
        effects.push_back({name, field, haptic, {clip}, InTurn});
    };
    using enum SoundAndHaptic::HapticState;
    // Lifting is the quietest step and has no haptic. Its G5 leads up to the C6 of placing, so
    // that the two sound like a question and its answer.
    add("CrystalLift", &SoundManager::CrystalLift, None, Synth("Lift").Notes("G5", 0.1f, Chime(0.14f)).Clip(Murmur));
    // The chime waits 0.03 s, so the thump is heard first as the touch and the note as its ring.
    add("CrystalPlace", &SoundManager::CrystalPlace, Light,
        Synth("Place").Play(Thump(330, 0.07f)).Notes("C6", 0.1f, Chime(0.2f, 0.03f, 0.8f)).Clip(Patter));
    // The fullest of the four, with a stronger haptic than placing and a peak of 0.36 against 0.2.
    add("CrystalSlot", &SoundManager::CrystalSlot, Medium,
        Synth("Slot")
            .Play(Thump(260, 0.12f))
            .Play(Click(2400))
            .Notes("C5 G5 C6+E6", 0.06f, Bars(0.3f, 0.05f))
            .Clip(Plain));
    // Falls from E4 to C4 where the other moves stay or rise, and has no haptic, as nothing was
    // placed.
    add("CrystalReturn", &SoundManager::CrystalReturn, None,
        Synth("Return").Notes("E4 C4", 0.07f, Bars(0.12f)).Clip(Patter));
}

// The fanfare's chimes are timed to its last chord. That chord is the seventh step of the brass,
// so it starts at 6 x 0.11 = 0.66 s, which is the delay given to Chime. A change to the step or to
// the notes before the chord has to be carried over to that delay.
void AddEndings(std::vector<Effect>& effects) {
    effects.insert(effects.end(), {
                                      {"FinishLine",
                                       &SoundManager::FinishLine,
                                       Medium,
                                       {Synth("Finish")
                                            .Play(Thump(420, 0.09f))
                                            .Play(Click(5000, 1.2f))
                                            .Notes("G4+C5 . G4+C5 C5+E5+G5 - - -", 0.07f, Brass(0.08f))
                                            .Clip(Loud)}},
                                      {"WinState",
                                       &SoundManager::WinState,
                                       Heavy,
                                       {Synth("Fanfare")
                                            .Notes("G4 C5 E5 G5 - E5 C5+E5+G5+C6 - - - -", 0.11f, Brass())
                                            .Notes("C6 E6 G6 C7", 0.06f, Chime(0.5f, 0.66f, 0.4f))
                                            .Echo(0.15f, 0.2f)
                                            .Clip(Plain)},
                                       InTurn},
                                      // Also heard when a won run ends at a tank: open fifths, neither glad nor sad.
                                      {"GameOverState",
                                       &SoundManager::GameOverState,
                                       Heavy,
                                       {Synth("FullStop")
                                            .Play(Thump(170, 0.22f))
                                            .Notes("G4+D5 C4+G4+C5", 0.16f, Bars(0.6f, 0.05f))
                                            .Echo(0.16f, 0.18f)
                                            .Clip(Plain)}},
                                  });
}

// "Roar" slides from 125 to 62 Hz, below what a phone's speaker gives, so it is heard through the
// overtones of the saw and the whoosh on top. Its fast vibrato, 34 a second, roughens the tone
// into a growl, where the 17 a second of "Boing" is still heard as a wobble.
void AddBosses(std::vector<Effect>& effects) {
    // "Crunch" multiplies its low notes to bring them into hearing: A2, 110 Hz, starts the thump
    // at 330 Hz and gives the two clicks a band from 440 to 1320 Hz.
    effects.insert(effects.end(), {
                                      {"MonsterRoar",
                                       &SoundManager::MonsterRoar,
                                       Heavy,
                                       {Synth("Roar")
                                            .Play({.wave = Wave::Saw,
                                                   .pitch = {125, 62},
                                                   .seconds = 1.1f,
                                                   .attack = 0.12f,
                                                   .hold = 0.5f,
                                                   .decay = 2,
                                                   .lowPass = {1400, 350},
                                                   .resonance = 0.5f,
                                                   .vibrato = 2,
                                                   .vibratoRate = 34,
                                                   .detune = 0.4f})
                                            .Play(Whoosh(1, {1500, 400}))
                                            .Clip(Loud)}},
                                      {"PlayerHit",
                                       &SoundManager::PlayerHit,
                                       Heavy,
                                       {Synth("Smack").Play(Thump(420, 0.26f)).Play(Rumble(0.16f, 2400)).Clip(Plain)}},
                                      {"MonsterWrongHit",
                                       &SoundManager::MonsterWrongHit,
                                       Light,
                                       {Synth("Boing")
                                            .Play({.wave = Wave::Triangle,
                                                   .pitch = {300, 520},
                                                   .seconds = 0.32f,
                                                   .vibrato = 2.5f,
                                                   .vibratoRate = 17})
                                            .Clip(Plain)}},
                                      {"MonsterHit", &SoundManager::MonsterHit, Medium,
                                       OnNotes({"A2", "C3", "D3"},
                                               [](float hertz) {
                                                   // Heard for every bullet of a volley, so no louder than a hit.
                                                   return Synth("Crunch")
                                                       .Play(Thump(hertz * 3, 0.1f))
                                                       .Notes("x o", 0.03f, Click(hertz * 12))
                                                       .Clip(Patter);
                                               })},
                                  });
}

}  // namespace

// Makes new clips on each call, unlike the functions below, so a caller should keep the result.
std::vector<engine::AudioClipPtr> FootageShots() {
    return Shots(Report);
}

// The first call synthesises every clip in the list and so takes far longer than later ones, which
// return the same list. The reference stays valid until the program ends.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> all = [] {
        std::vector<Effect> effects;
        // A new group of effects has to be named here, or its rows never reach the list. The loop
        // goes through plain function pointers, so each must have the same signature.
        for (const auto add : {AddTargets, AddGates, AddFever, AddRewards, AddBoard, AddEndings, AddBosses})
            add(effects);
        return effects;
    }();
    return all;
}

engine::AudioClipPtr Tap() {
    // Rises from 520 to 880 Hz in 0.07 s, with a faint click on top; the clip is made on the first
    // tap and then reused.
    static const engine::AudioClipPtr tap =
        Synth("Tap").Play({.pitch = {520, 880}, .seconds = 0.07f}).Play(Click(3000, 0.2f)).Clip(Patter);
    return tap;
}

// The handler holds a reference to `source`, which has to live as long as the subscription joined
// under its address.
void SoundEveryButton(engine::AudioSource& source) {
    // Read from the preferences, since the loading screen has no sound manager yet.
    kit::AnyButtonClicked.Join(&source, [&source] {
        // Read at each click, so a changed setting counts from the next one. With nothing stored
        // yet, the default means that sound is on.
        if (engine::Prefs::GetInt(SoundManager::PpkSound, SoundManager::SoundOn) != SoundManager::SoundOff)
            source.PlayOneShot(Tap());
        // Independent of the sound setting, so a muted game still gives a light tap under the
        // finger.
        if (engine::Prefs::GetInt(SoundManager::PpkHaptics, SoundManager::HapticsOn) != SoundManager::HapticsOff)
            engine::Haptics::Play(engine::HapticPattern::Light);
    });
}

// A run of short strokes that climbs the scale while it slows down, made once and then shared.
engine::AudioClipPtr Climb() {
    static const engine::AudioClipPtr clip = [] {
        constexpr const char* Scale[] = {"C5", "D5", "E5", "G5", "A5", "C6"};
        constexpr float Seconds = 3.2f;
        Synth synth("Climb");
        // Each gap is 7% longer than the last: strokes fall at 0, 0.045, 0.093 s and so on, and
        // the 27th and last at about 3.09 s. `at` has to grow before `gap` does, or the first gap
        // would already be stretched.
        for (float at = 0, gap = 0.045f; at < Seconds; at += gap, gap *= 1.07f) {
            // The scale is spread evenly over time and not over strokes, so each note lasts about
            // 0.53 s: C5 gets nine strokes and C6 only two. At 1.6 s the index is 0.5 x 6 = 3,
            // which is G5. The loop's condition keeps `at` below Seconds, and so the index at 5 or
            // less.
            const float pitch = kit::Note(Scale[int(at / Seconds * std::size(Scale))]);
            // The 0.2 s of delay shifts the whole run without touching the choice of note.
            synth.Play({.wave = Wave::Mallet, .pitch = pitch, .at = at + 0.2f, .seconds = 0.08f});
        }
        return synth.Clip(0.2f);
    }();
    return clip;
}

engine::AudioClipPtr Arrival() {
    // The steps are 0.08 s apart and each bell rings for 0.5 s, so the three blend into one chord.
    // The peak is twice that of the climb.
    static const engine::AudioClipPtr clip = Synth("Arrival")
                                                 .Notes("G5 C6 E6+G6", 0.08f, {.wave = Wave::Bell, .seconds = 0.5f})
                                                 .Echo(0.12f, 0.25f)
                                                 .Clip(0.4f);
    return clip;
}

}  // namespace sounds
