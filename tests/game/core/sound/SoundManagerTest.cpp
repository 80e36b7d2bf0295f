/*
 * Checks SoundManager's limit on overlapping copies, its clip rotation and its stored switches.
 * Tests open a scene with the sounds in it and then read the list of plays kept by Audio, or
 * record the mixer's output. Copies asked for together are started over several frames, so time
 * has to run before they can be counted.
 */
#include "game/core/sound/SoundManager.h"

#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "content/sounds/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Stores.h"
#include "instruments/Listening.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    static SoundManager& Open() {
        Scenes::Open([](Scene& scene) {
            scenes::RunnerScene s(scene);
            scenes::AddSounds(s);
        });
        // Whatever opening the scene started, such as the music, is dropped, so that tests count
        // their own plays from zero.
        Use<Audio>().played.clear();
        return SoundManager::Instance();
    }
    static const auto& Played() { return Use<Audio>().played; }
};

TEST_F(SoundManagerTest, OverlappingCopiesGetQuieterTakeTurnsAndTheEighthIsDropped) {
    SoundManager& sounds = Open();
    for (int i = 0; i < 8; ++i) sounds.PlaySound(sounds.GatePass);
    EXPECT_EQ(Played().size(), 1u) << "the others wait their turn";
    std::vector<int64_t> frames;
    ASSERT_TRUE(RunUntil([&] {
        // New entries are filled with the current frame number, while older ones keep theirs, so
        // the list tells in which frame each copy started.
        frames.resize(Played().size(), Time::Frame());
        return Played().size() == 7;
    }));
    // Leaves time for an eighth copy to appear if it had been queued rather than dropped.
    RunSeconds(0.2f);
    ASSERT_EQ(Played().size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Played()[i].volume, 1.0f / float(i + 1));
    EXPECT_TRUE(std::ranges::adjacent_find(frames, std::greater_equal()) == frames.end()) << "two in one frame";
    // Seven starts have six gaps between them.
    EXPECT_GE(float(frames.back() - frames.front()) * FrameSeconds, 6 * sounds.CopySpacingSeconds);

    // Half a clip later the earlier copies no longer count, so the next one is at full volume
    // again.
    RunSeconds(sounds.GatePass.audioClips[0]->Length() / 2);
    sounds.PlaySound(sounds.GatePass);
    EXPECT_FLOAT_EQ(Played().back().volume, 1);
}

// Measured through the mixer: copies that start on the same sample would add up in phase, to twice one copy and more.
TEST_F(SoundManagerTest, CopiesAskedForInOneFrameAddUpToLittleMoreThanOne) {
    SoundManager& sounds = Open();
    for (const sounds::Effect& effect : sounds::Effects()) {
        SCOPED_TRACE(effect.name);
        float alone = 0;
        for (const AudioClipPtr& clip : effect.variants) alone = std::max(alone, instruments::Peak(clip->Samples()));
        const std::vector<float> heard = instruments::Record(*runtime, 2.5f, [&] {
            for (int i = 0; i < sounds.MaxSimultaneousSounds; ++i) sounds.PlaySound(sounds.*effect.field);
        });
        // Seven copies at 1, 1/2 and so on to 1/7 would reach about 2.6 times one copy if they
        // started together. The lower bound makes sure that something was heard at all.
        EXPECT_THAT(instruments::Peak(heard), testing::AllOf(testing::Gt(0.9f * alone), testing::Lt(1.5f * alone)));
    }
}

TEST_F(SoundManagerTest, VariantsInTurnStartOverAfterTheLast) {
    SoundManager& sounds = Open();
    ASSERT_EQ(sounds.Coin.audioClips.Count(), 3);
    // The index is read after the play has moved it on, so the first value is 1, and after 2 it
    // returns to 0.
    for (const int next : {1, 2, 0, 1}) {
        sounds.PlaySound(sounds.Coin);
        EXPECT_EQ(sounds.Coin.soundIndex, next);
    }
}

TEST_F(SoundManagerTest, SwitchesStartOnSilenceTheirOwnThingAndOutlastARestart) {
    SoundManager& first = Open();
    for (const auto key :
         {SoundManager::PpkSound, SoundManager::PpkMusic, SoundManager::PpkHaptics, SoundManager::PpkNotifications})
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    EXPECT_TRUE(first.BgmSource->IsPlaying());
    first.ToggleSound();
    SoundManager::Play(&SoundManager::WinState);
    EXPECT_TRUE(Played().empty());
    // A muted sound must not take up one of the places for simultaneous copies.
    EXPECT_EQ(first.WinState.SimultaneousPlayCount, 0);
    // The haptic has a switch of its own and still fires with the sound off.
    EXPECT_THAT(Haptics::Played(), testing::ElementsAre(HapticPattern::Heavy));
    first.ToggleHaptic();
    first.ToggleMusic();

    runtime->Quit();
    Relaunch();
    // The new manager has to find all three switches off in what was stored before the relaunch.
    SoundManager& second = Open();
    SoundManager::Play(&SoundManager::WinState);
    EXPECT_TRUE(Played().empty() && Haptics::Played().empty());
    EXPECT_FALSE(second.BgmSource->IsPlaying());
    // In this session the music has not played yet, so switching it on must start it and not
    // merely lift a pause.
    second.ToggleMusic();
    EXPECT_TRUE(second.BgmSource->IsPlaying() && !second.BgmSource->mute);
}

TEST_F(SoundManagerTest, MusicThatWasSwitchedOffResumesInsteadOfStartingOver) {
    SoundManager& sounds = Open();
    sounds.ToggleMusic();
    EXPECT_EQ(sounds.MusicState(), SoundManager::PlayingState::Paused);
    sounds.ToggleMusic();
    EXPECT_TRUE(sounds.BgmSource->IsPlaying());
    // A fresh start would add an entry to the list of plays, while resuming adds none.
    EXPECT_TRUE(Played().empty());
}

}  // namespace
