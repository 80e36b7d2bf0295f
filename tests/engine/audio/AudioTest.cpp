/*
 * Checks sound at two levels: the Mixer by itself, which turns voices into samples, and
 * AudioSource with the Audio service, which follow the engine's clock. Clips of one constant level
 * make the loudness at any moment simple arithmetic. In the mixer tests time advances only by
 * asking for more samples; in the others it advances by running frames. The last test covers
 * haptics, which go to a motor that can be replaced.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Haptics.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The fill function is only handed over here and runs when the samples are asked for, so the clip
// starts out without any.
AudioClipPtr Unrendered(float level, float seconds) {
    return std::make_shared<AudioClip>("Steady", seconds, [=](std::span<float> out) { std::ranges::fill(out, level); });
}

// Asking for the samples once renders them up front, so the mixer can play the clip from its first
// call.
AudioClipPtr Steady(float level, float seconds) {
    const AudioClipPtr clip = Unrendered(level, seconds);
    clip->Samples();
    return clip;
}

// Each call carries on where the last one ended, so successive calls on one mixer walk along a
// single timeline.
std::vector<float> Mix(Mixer& mixer, float seconds) {
    std::vector<float> out(size_t(seconds * AudioClip::SampleRate));
    mixer.Mix(out);
    return out;
}

using AudioTest = EngineTest;

}  // namespace

TEST(MixerTest, QuietSoundsAddUpAndLoudOnesNeverClip) {
    Mixer mixer;
    // The first voice gives 0.4 × 0.5 = 0.2 and the second 0.4 × 0.25 = 0.1, which add up to 0.3.
    mixer.Start(1, {Steady(0.4f, 0.2f), 0.5f, true}, {});
    mixer.Start(2, {Steady(0.4f, 1)}, {.volume = 0.25f});
    EXPECT_FLOAT_EQ(Mix(mixer, 0.1f).back(), 0.3f);

    // Twice as many voices as the mixer holds, each at full level, would sum far above 1. The
    // output has to stay below that, and the quiet voice of source 2 must not be pushed out. It
    // lasts 1 s, and 0.9 s have been mixed by the last check.
    for (int i = 0; i < 2 * Mixer::MaxVoices; ++i) mixer.Start(1, {Steady(1, 0.1f), 1, true}, {});
    EXPECT_THAT(std::ranges::max(Mix(mixer, 0.1f)), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
    EXPECT_FLOAT_EQ(Mix(mixer, 0.7f).back(), 0.1f) << "the music outlasts the flood, and comes back to its level";
}

TEST(MixerTest, AVoiceWaitsForItsSamplesAndThenPlaysThemAll) {
    Mixer mixer;
    const AudioClipPtr clip = Unrendered(0.5f, 0.2f);
    mixer.Start(1, {clip}, {});
    // A whole second passes for a clip of 0.2 s. Had the voice's time run on while it was silent,
    // nothing would be left to hear afterwards.
    EXPECT_EQ(std::ranges::max(Mix(mixer, 1)), 0) << "neither the game's thread nor the device's may render it";
    clip->Samples();
    EXPECT_EQ(Mix(mixer, 0.19f).back(), 0.5f);
}

TEST(MixerTest, VoicesFollowTheirSource) {
    Mixer mixer;
    // Pitch 2 plays 0.2 s of sound in 0.1 s: it is still heard at 0.09 s and gone at 0.11 s.
    mixer.Start(1, {Steady(0.5f, 0.2f)}, {.pitch = 2});
    EXPECT_EQ(Mix(mixer, 0.09f).back(), 0.5f);
    EXPECT_EQ(Mix(mixer, 0.02f).back(), 0);

    mixer.Start(1, {Steady(0.5f, 0.2f)}, {.paused = true});
    EXPECT_EQ(Mix(mixer, 1).back(), 0);
    // Steer replaces all of the voice's settings, so leaving out paused also lets it go on. The
    // loop keeps it sounding for a second though the clip lasts 0.2 s.
    mixer.Steer(1, {.loop = true});
    EXPECT_EQ(Mix(mixer, 1).back(), 0.5f);

    mixer.Stop(1, false);
    const std::vector<float> tail = Mix(mixer, 0.02f);
    EXPECT_GT(tail.front(), 0.45f) << "it fades instead of clicking";
    EXPECT_EQ(tail.back(), 0);
}

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice) {
    Time::SetScale(0);
    auto& source = CreateObject().Add<AudioSource>();
    // The clip's function fails the test if it is run, which shows that a source keeps its time
    // from the clip's length alone. At pitch 2, 0.25 s gives 0.5, the pause adds nothing and 0.2 s
    // more gives 0.9; another 0.1 s passes the end at 1.
    source.clip = std::make_shared<AudioClip>("Unheard", 1, [](std::span<float>) { FAIL() << "rendered for nobody"; });
    source.pitch = 2;
    source.Play();
    RunSeconds(0.25f);
    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    RunSeconds(0.2f);
    EXPECT_NEAR(source.PlayTime(), 0.9f, 1e-3f);
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ARecordingHearsEachSoundWhenTheGamesClockStartedIt) {
    auto& source = CreateObject().Add<AudioSource>();
    source.PlayOneShot(Steady(0.5f, 1));
    // The first sound started earlier and is left out, though it is still playing. The 18 frames
    // that follow make 0.3 s, and the second sound fills 0.1 to 0.15 s of them at 0.5 × 0.5 =
    // 0.25.
    Use<Audio>().StartRecording();
    RunFrames(6);
    source.PlayOneShot(Steady(0.5f, 0.05f), 0.5f);
    RunFrames(12);
    const std::vector<float> heard = Use<Audio>().StopRecording();
    ASSERT_EQ(heard.size(), size_t(0.3f * AudioClip::SampleRate));
    EXPECT_EQ(std::ranges::max(std::span(heard).first(size_t(0.1f * AudioClip::SampleRate))), 0)
        << "what started before the recording is not heard";
    EXPECT_FLOAT_EQ(heard[size_t(0.13f * AudioClip::SampleRate)], 0.25f);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_TRUE(Use<Audio>().StopRecording().empty());
}

TEST_F(AudioTest, LoudnessFollowsVolumeDistanceAndMute) {
    Use<Audio>().listener = CreateObject();
    auto& source = CreateObject().SetPosition({0, 0, 5}).Add<AudioSource>();
    // Plays a sound and reads the volume that was logged for it. A muted sound is logged too, with
    // a volume of 0.
    const auto play = [&] {
        source.PlayOneShot(Steady(1, 1), 0.5f);
        return Use<Audio>().played.back().volume;
    };
    source.volume = 0.5f;
    EXPECT_EQ(play(), 0.25f);
    // Fully spatial, a source 5 away with a reach of 10 keeps half its loudness, so 0.25 becomes
    // 0.125.
    source.spatialBlend = 1;
    source.maxDistance = 10;
    EXPECT_EQ(play(), 0.125f);
    source.mute = true;
    EXPECT_EQ(play(), 0);
}

TEST_F(AudioTest, HapticsReachTheMotorUnlessSwitchedOff) {
    struct Motor : HapticMotor {
        std::vector<HapticPattern> felt;
        void Play(const HapticPattern& pattern) override { felt.push_back(pattern); }
    };
    auto owned = std::make_unique<Motor>();
    // The reference is taken before ownership passes to Haptics. Moving the pointer does not move
    // the motor, so it stays usable for the check.
    const Motor& motor = *owned;
    Haptics::SetMotor(std::move(owned));
    // None is entered in the log of played patterns but does not reach the motor. Once haptics are
    // off, a pattern appears in neither.
    Haptics::Play(HapticPattern::None);
    Haptics::Play(HapticPattern::Light);
    Haptics::SetEnabled(false);
    Haptics::Play(HapticPattern::Heavy);
    EXPECT_THAT(motor.felt, ElementsAre(HapticPattern::Light));
    EXPECT_THAT(Haptics::Played(), ElementsAre(HapticPattern::None, HapticPattern::Light));
}
