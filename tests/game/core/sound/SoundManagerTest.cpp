#include "game/core/sound/SoundManager.h"

#include "content/scenes/RunnerScene.h"
#include "content/scenes/RunnerWorld.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Stores.h"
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
        Use<Audio>().played.clear();
        return SoundManager::Instance();
    }
    static const auto& Played() { return Use<Audio>().played; }
};

TEST_F(SoundManagerTest, OverlappingCopiesGetQuieterAndTheEighthIsDropped) {
    SoundManager& sounds = Open();
    for (int i = 0; i < 8; ++i) sounds.PlaySound(sounds.GatePass);
    ASSERT_EQ(Played().size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(Played()[i].volume, 1.0f / float(i + 1));

    RunSeconds(sounds.GatePass.audioClips[0]->Length() / 2 + 0.05f);
    sounds.PlaySound(sounds.GatePass);
    EXPECT_FLOAT_EQ(Played().back().volume, 1);
}

TEST_F(SoundManagerTest, VariantsInTurnStartOverAfterTheLast) {
    SoundManager& sounds = Open();
    ASSERT_EQ(sounds.Coin.audioClips.Count(), 3);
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
    EXPECT_EQ(first.WinState.SimultaneousPlayCount, 0);
    EXPECT_THAT(Haptics::Played(), testing::ElementsAre(HapticPattern::Heavy));
    first.ToggleHaptic();
    first.ToggleMusic();

    runtime->Quit();
    Relaunch();
    SoundManager& second = Open();
    SoundManager::Play(&SoundManager::WinState);
    EXPECT_TRUE(Played().empty() && Haptics::Played().empty());
    EXPECT_FALSE(second.BgmSource->IsPlaying());
    second.ToggleMusic();
    EXPECT_TRUE(second.BgmSource->IsPlaying() && !second.BgmSource->mute);
}

TEST_F(SoundManagerTest, MusicThatWasSwitchedOffResumesInsteadOfStartingOver) {
    SoundManager& sounds = Open();
    sounds.ToggleMusic();
    EXPECT_EQ(sounds.MusicState(), SoundManager::PlayingState::Paused);
    sounds.ToggleMusic();
    EXPECT_TRUE(sounds.BgmSource->IsPlaying());
    EXPECT_TRUE(Played().empty());
}

}  // namespace
