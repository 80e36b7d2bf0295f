/*
 * Plays a silent clip of half a second through SoundManager and checks which sounds may overlap,
 * who can stop a loop and when the playing objects go away. Each sounding play is a child object
 * of the manager.
 */
#include "game/voxel/rubblex/SoundManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RubblexSound : public EngineTest {
protected:
    RubblexSound() {
        const auto clip = std::make_shared<AudioClip>("Half a second", 0.5f, [](std::span<float>) {});
        manager.sounds = {{.name = "Crack", .clip = clip, .volume = 0.8f, .use3Daudio = true, .pitchRandomize = 0.2f},
                          {.name = "Hum", .clip = clip, .loop = true}};
    }

    // Members are set up before the constructor body runs, so the manager exists when its sounds
    // are filled in.
    Rubblex::SoundManager& manager = CreateObject().Add<Rubblex::SoundManager>();
};

TEST_F(RubblexSound, ASoundOverlapsItselfOnlyWhenAskedAndCleansUpAfterItsClip) {
    manager.Play("Crack", "a", false);
    manager.Play("Crack", "a", false);
    manager.Play("Crack", "a", true, {1, 2, 3}, true, 0.5f);
    // Three plays leave two children: the second asked for no overlap and was dropped, so child 1
    // is the third. Its volume is 0.8 * 0.5 = 0.4.
    ASSERT_EQ(manager.Object().ChildCount(), 2);
    const AudioSource& placed = *manager.Object().Child(1).Get<AudioSource>();
    EXPECT_TRUE(placed.IsPlaying() && placed.spatialBlend == 1 && placed.Position() == Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(placed.volume, 0.4f);
    EXPECT_NEAR(placed.pitch, 1, 0.2f);

    // The child outlives the clip's half second a little: it still counts as playing at 0.55
    // seconds and is gone by 0.65.
    RunSeconds(0.55f);
    EXPECT_TRUE(manager.IsPlaying("Crack"));
    RunSeconds(0.1f);
    EXPECT_FALSE(manager.IsPlaying("Crack"));
    EXPECT_EQ(manager.Object().ChildCount(), 0);
}

TEST_F(RubblexSound, ALoopOutlastsScenesAndRivalsUntilItsLastStarterStopsIt) {
    manager.Play("Hum", "first");
    manager.Play("Hum", "last");
    Scenes::Open([](Scene& scene) { scene.Add("Rival").Add<Rubblex::SoundManager>(); });
    // The loop belongs to whoever started it last, so a stop from "first" changes nothing.
    manager.Stop("Hum", "first");
    RunSeconds(1);
    EXPECT_FALSE(FindObject("Rival"));
    // One playing name is enough, but an unknown name turns the answer false even though Hum
    // plays.
    EXPECT_TRUE(manager.IsPlayingArray({"Crack", "Hum"}));
    EXPECT_FALSE(manager.IsPlayingArray({"Whistle", "Hum"}));
    EXPECT_TRUE(Log::Contains("Sound whit name Whistle not found!"));

    manager.Stop("Hum", "last");
    EXPECT_FALSE(manager.IsPlaying("Hum"));
}

}  // namespace
