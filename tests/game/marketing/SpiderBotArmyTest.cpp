#include "content/scenes/marketing/AdBots.h"
#include "engine/audio/Audio.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/marketing/SpiderBotArmy.h"
#include "game/marketing/SpiderBotInputController.h"
#include "game/marketing/SpiderBotRow.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/HandRotationFollower.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

/// The bot army's own scenes, standing at the start of their road, where nothing but the test touches the army.
class SpiderBotArmyTest : public RowTest {
protected:
    void Open(void (*build)(Scene&)) {
        scenes::Register();
        Scenes::Open(build);
        ASSERT_TRUE(RunUntil([] { return SpiderBotArmy::instance && GameManager::Instance().IsGameInProgress(); }, 5));
        // The scene rolls the runner on at once, for footage; here it stays at the start.
        RunFrames(2);
        GameManager::Instance().Player->CharacterController()->SetEnabled(false);
        RunSeconds(0.5f);
    }

    static SpiderBotArmy& Army() { return *SpiderBotArmy::instance; }

    /// Lets the army meet a trigger on that layer, as it would on the road; a gate's does what `value` says.
    void Meet(int layer, int value = 0) {
        SceneObject& object = CreateObject("Met", [layer, value](SceneObject& root) {
            root.SetLayer(layer).SetPosition(Army().Position()).Add<BoxCollider>().isTrigger = true;
            if (layer == Layers::Gate) root.Add<ArmyStep>().value = value;
        });
        RunFrames(3);
        if (object.IsActive()) object.Destroy();
    }

    /// The bots in sight, rows and bots both shown.
    static int BotsShown() {
        int shown = 0;
        for (const Ref<SceneObject>& row : Army().stackList) {
            if (!row->IsActiveSelf()) continue;
            for (const Ref<SceneObject>& bot : row->Children()) shown += bot->IsActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(SpiderBotArmyTest, EachPresetGrowsAndShrinksByWhatEachGateSaysAndFallsAtNone) {
    struct Preset {
        void (*build)(Scene&);
        int shownAfterGate[12];
        int fullRow;  ///< Of bots, full after the eighth gate.
    };
    const Preset presets[] = {
        {scenes::BuildAdBots, {1, 36, 62, 15, 9, 15, 25, 40, 70, 7, 3, 0}, 4},
        {scenes::BuildAdBotMix, {1, 6, 9, 12, 15, 25, 35, 43, 71, 43, 29, 0}, 5},
    };
    for (const Preset& preset : presets) {
        Relaunch();
        Open(preset.build);
        const int sounds = int(Use<Audio>().played.size());
        EXPECT_EQ(BotsShown(), preset.shownAfterGate[0]);
        // What each gate of the road says it does, in the order they come.
        List<int> said;
        for (const Obstacle& gate : LevelManager::Instance().Levels[0]->Obstacles) {
            for (const Ref<Text>& label : gate.LevelItem->prefabs[0]->GetAllInChildren<Text>(Inactive::Include)) {
                if (label->text.starts_with('+') || label->text.starts_with('-'))
                    said.push_back(std::stoi(label->text));
            }
        }
        ASSERT_EQ(said.Count(), 11);
        for (int gate = 1; gate <= 11; ++gate) {
            SCOPED_TRACE(gate);
            Meet(Layers::Gate, said[gate - 1]);
            RunSeconds(0.3f);  // The army grows row by row.
            EXPECT_EQ(Army()._gateCounter, gate);
            EXPECT_EQ(BotsShown(), preset.shownAfterGate[gate]);
            EXPECT_EQ(said[gate - 1], preset.shownAfterGate[gate] - preset.shownAfterGate[gate - 1])
                << "a gate gives what it shows";
            if (gate == 8) {
                RunSeconds(0.5f);  // The bots slide to their slots.
                // A full row, laid out from the middle: 0, +1, -1, +2 ... slot widths of the army's side space.
                // (Behind the heroes' rows, which are narrower.)
                const SceneObject& row = *Army().stackList[preset.fullRow];
                const float slots[] = {0, 0.5f, -0.5f, 1, -1, 1.5f, -1.5f};
                for (int bot = 0; bot < 7; ++bot) EXPECT_NEAR(row.Child(bot).LocalPosition().x, slots[bot], 1e-3f);
            }
        }
        EXPECT_GE(int(Use<Audio>().played.size()), sounds + 11) << "every gate of the story sounds";

        EXPECT_TRUE(RunUntilState(GameStateName::GameOver, 2)) << "with none left the run is lost";
        // The army has fallen: a twelfth gate changes nothing.
        Meet(Layers::Gate, 10);
        EXPECT_EQ(BotsShown(), 0);
        ASSERT_EQ(FaultCount(), 0);
    }
}

TEST_F(SpiderBotArmyTest, AGateSteeredRoundLeavesTheCountAndTheRowsHoldNoMoreThanTheyHave) {
    Open(scenes::BuildAdBots);
    // The red gates stand to one side, the next on the other: a steered army meets only what it chooses.
    const auto& gates = LevelManager::Instance().Levels[0]->Obstacles;
    for (int i = 1; i < gates.Count(); ++i) EXPECT_NE(gates[i].ObstaclePlacement, gates[i - 1].ObstaclePlacement);

    Meet(Layers::Gate, 35);
    RunSeconds(0.3f);
    Meet(Layers::Gate, 26);  // the -47 between them was dodged
    RunSeconds(0.3f);
    EXPECT_EQ(BotsShown(), 62);
    EXPECT_EQ(Army().Count(), 62);
    Meet(Layers::Gate, 100);
    RunSeconds(0.3f);
    EXPECT_EQ(BotsShown(), Army().Capacity());
    Meet(Layers::Gate, -Army().Capacity() + 3);
    EXPECT_EQ(BotsShown(), 3);
    EXPECT_EQ(Army().stackList[0]->IsActiveSelf(), true) << "the head is what is left";
    EXPECT_FALSE(Army().stackList[1]->IsActiveSelf());
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(SpiderBotArmyTest, RowsTrailTheLeaderAndTheCameraBacksAwayAsTheArmyGrows) {
    Open(scenes::BuildAdBots);
    SpiderBotArmy& army = Army();
    army.vCamYMuliplier = 0.25f;
    army.vCamZMuliplier = 1;

    // Only what the last row can follow is kept; early on a row follows the oldest entry there is.
    RunSeconds(3);
    ASSERT_EQ(RoundToInt(army.backspacing), 10);
    EXPECT_EQ(army.PositionsHistory.Count(), 12 * 10 + 1);
    EXPECT_EQ(army.FollowedEntry(3), 30);
    army.PositionsHistory.resize(5);
    EXPECT_EQ(army.FollowedEntry(3), 4);

    for (const int row : {1, 2, 4}) army.stackList[row]->SetActive(true);
    RunSeconds(4);
    const Vec3 start = army.vcamStartPos, offset = army.vCam->followOffset;
    EXPECT_NEAR(offset.y, start.y + 0.75f, 0.01f);
    EXPECT_NEAR(offset.z, start.z - 3, 0.01f);
}

TEST_F(SpiderBotArmyTest, ADragSteersWithinTheLimitsAndLeansTheWayItGoes) {
    Open(scenes::BuildAdBots);
    SpiderBotInputController& input = *FindFirst<SpiderBotInputController>();
    SceneObject& steered = *input.playerTransform;

    for (int i = 0; i < 60; ++i) {
        input.OnDrag({.delta = {40, 0}});
        RunFrames();
    }
    EXPECT_TRUE(Army().isDragging);
    EXPECT_FLOAT_EQ(steered.LocalPosition().x, input.rightMovementLimit);
    EXPECT_NEAR(steered.LocalAngles().y, 30, 0.5f);

    // A finger held still straightens the army out.
    for (int i = 0; i < 120; ++i) {
        input.OnDrag({});
        RunFrames();
    }
    EXPECT_NEAR(Angle(steered.LocalRotation(), Quat{}), 0, 0.5f);
    input.OnDragEnd({});
    EXPECT_FALSE(Army().isDragging);
}

TEST_F(SpiderBotArmyTest, AtThePrizeTheArmyStopsAndFiresByItselfAsItCountsDown) {
    Open(scenes::BuildAdBots);
    Meet(Layers::FinishLine);
    EXPECT_TRUE(Row().finishBossCam->IsActive());
    EXPECT_TRUE(Row().handRotationFollower->IsEnabled());
    EXPECT_GT(Row().handRotationFollower->_lookAtPoint.z, Army().Position().z + 100) << "it fires down the road";
    EXPECT_EQ(Row().CharacterController()->ForwardSpeed, 8);

    const int bulletsBefore = Bullets().Count();
    SceneObject& prize = CreateObject("Prize", [](SceneObject& root) {
        root.SetLayer(Layers::FinishWeapon).SetPosition(Army().Position()).Add<BoxCollider>().isTrigger = true;
    });
    ASSERT_TRUE(RunUntil([] { return Row().reachedBoss; }, 1));
    EXPECT_EQ(Bullets().Count(), bulletsBefore) << "the volley waits for the next frame";
    EXPECT_FALSE(Row().CharacterController()->CanMove());
    EXPECT_TRUE(CpiSettings::instance->taptoShootObj->IsActive());
    EXPECT_FALSE(CpiSettings::instance->inputCont->IsActive());
    prize.Destroy();

    RunSeconds(2.5f);
    EXPECT_EQ(Row().Timer->GetInChildren<Text>()->text, "3s");
    EXPECT_GT(Bullets().Count(), bulletsBefore);

    // A tap on the prompt does what it says: the army fires once more, and the prompt goes.
    const List<Ref<Bullet>> flying = Bullets();
    TapAt(FindTapTarget("Tap To Shoot").screenPoint);
    EXPECT_TRUE(RunUntil([&] { return Bullets().Find([&](const Ref<Bullet>& b) { return !flying.Contains(b); }); }, 1));
    EXPECT_FALSE(CpiSettings::instance->taptoShootObj->IsActive());

    // Untouched from here, it goes on firing as the countdown runs out, so footage never shows the prize unharmed.
    const List<Ref<Bullet>> tapped = Bullets();
    EXPECT_TRUE(RunUntil([] { return Row().Timer->GetInChildren<Text>()->text == "0s"; }, 3));
    EXPECT_TRUE(Bullets().Find([&](const Ref<Bullet>& b) { return !tapped.Contains(b); }));
}

}  // namespace
