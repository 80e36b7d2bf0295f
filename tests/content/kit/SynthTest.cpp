/*
 * Renders short clips and measures their samples instead of comparing them with stored sound.
 * Slice cuts out a stretch by time, Peak gives its loudest sample and Hertz estimates its pitch,
 * and the tests build on these to check scores, waves, filters and loops.
 */
#include "content/kit/Synth.h"

#include <gmock/gmock.h>

using namespace kit;

namespace {

std::span<const float> Slice(const engine::AudioClipPtr& clip, float from, float seconds) {
    constexpr float Rate = engine::AudioClip::SampleRate;
    return clip->Samples().subspan(size_t(from * Rate), size_t(seconds * Rate));
}

float Peak(std::span<const float> samples) {
    // The projection only guides the search and the sample comes back with its sign, so a loudest
    // sample of -0.8 needs the outer abs to become 0.8.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Counts the upward zero crossings, one for each cycle of a plain tone. In 0.4 seconds 440 Hz
// gives 176 of them, and one more or less moves the result by 2.5 Hz, which the tolerance of 3
// allows.
float Hertz(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return float(rises) * engine::AudioClip::SampleRate / float(samples.size());
}

}  // namespace

TEST(SynthTest, AScoreIsPlayedInTimeAndInTune) {
    const auto clip = Synth("Tune").Notes("A4 . | Bb2 -", 0.5f, {.seconds = 0.5f, .hold = 0.9f}).Clip();
    EXPECT_FLOAT_EQ(clip->Length(), 2);
    EXPECT_NEAR(Hertz(Slice(clip, 0, 0.4f)), 440, 3);
    EXPECT_EQ(Peak(Slice(clip, 0.5f, 0.5f)), 0);
    // The score has four beats of half a second. Bb2 starts at 1 s and the dash holds it for
    // another beat, so this slice runs across the join at 1.5 s.
    EXPECT_NEAR(Hertz(Slice(clip, 1.4f, 0.4f)), 116.5f, 3);
    EXPECT_THROW(Synth("Typo").Notes("A4 H2", 1, {}), std::invalid_argument);
}

TEST(SynthTest, EveryWaveReachesItsPeakAndEndsWithoutAClick) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw, Wave::Bell, Wave::Mallet, Wave::Noise}) {
        // With no attack and a full hold, the voice itself does nothing to soften its start or its
        // end.
        const Voice harsh{
            .wave = wave, .pitch = {6000, 50}, .attack = 0, .hold = 1, .lowPass = {30000, 80}, .resonance = 1};
        const auto clip = Synth("Harsh").Play(harsh).Echo(0.05f, 0.5f).Clip(0.8f);
        EXPECT_NEAR(Peak(clip->Samples()), 0.8f, 1e-5f) << int(wave);
        EXPECT_NEAR(clip->Samples().front(), 0, 0.02f) << int(wave);
        EXPECT_NEAR(clip->Samples().back(), 0, 0.02f) << int(wave);
    }
}

TEST(SynthTest, FiltersColourNoise) {
    const auto hertz = [](const Voice& voice) { return Hertz(Synth("Noise").Play(voice).Clip()->Samples()); };
    EXPECT_LT(hertz({.wave = Wave::Noise, .lowPass = 300}), 600);
    EXPECT_GT(hertz({.wave = Wave::Noise, .highPass = 8000}), 12000);
}

TEST(SynthTest, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
    const auto loop = Synth("Loop").Play({.at = 0.9f, .seconds = 0.4f, .hold = 0.8f}).Loop(1, 0.5f);
    // The note runs from 0.9 s to 1.3 s, so in a loop of 1 s its last 0.3 s lands at the start,
    // and 0.4 s to 0.8 s stays silent.
    EXPECT_NEAR(Peak(Slice(loop, 0, 0.1f)), 0.5f, 0.01f);
    EXPECT_EQ(Peak(Slice(loop, 0.4f, 0.4f)), 0);
}
