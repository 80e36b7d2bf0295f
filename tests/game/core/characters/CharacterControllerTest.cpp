/*
 * Drives the runner with fed pointer and key input and compares its position with the measures of
 * the road. Each test boots the game, starts a run and lets frames pass, since steering, running
 * and falling take effect only as frames are run. The last test leaves the road and checks that a
 * bought character is paid for once and remembered.
 */
#include "game/core/characters/CharacterController.h"

#include "content/Measures.h"
#include "content/kit/Bodies.h"
#include "game/core/characters/Character.h"
#include "game/runner/Layers.h"
#include "game/runner/fever/FeverModeManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class CharacterControllerTest : public GameTest {
protected:
    static CharacterController& Runner() { return *Game()._characterController; }

    // The tap comes after the start because the run waits for one before the row moves.
    void SetOff() {
        BootToMenu();
        StartRun();
        TapAt({270, 300});
    }

    /// A swipe of that many pixels over a third of a second, and time to settle.
    void Swipe(float pixels, int framesPerSecond = 60) {
        // At 60 frames per second this is 20 and at 24 it is 8. The loop runs twice as many frames
        // plus one: the pointer travels in the first half, then Clamp01 holds it at the full
        // distance while the row catches up.
        const int frames = framesPerSecond / 3;
        Input::FeedPointerButton({270, 300}, true);
        for (int i = 0; i <= 2 * frames; ++i) {
            Input::FeedPointerMove({270 + pixels * Clamp01(float(i) / float(frames)), 300});
            runtime->RunFrame(1 / float(framesPerSecond));
        }
        Input::FeedPointerButton({270 + pixels, 300}, false);
        RunFrames();
    }
};

TEST_F(CharacterControllerTest, TheRowKeepsUnderTheFingerAtAnyFrameRateAndStaysOnTheRoad) {
    SetOff();
    Swipe(90);
    // The screen is 540 pixels wide, so 90 pixels are a sixth of it.
    EXPECT_NEAR(Runner().Position().x, measures::SteerPerScreenWidth / 6, 0.02f);
    Swipe(-90, 24);
    EXPECT_NEAR(Runner().Position().x, 0, 0.02f);
    Swipe(-260);
    // The swipe asks for almost half a screen width, but the row stops at the edge of its steering
    // range.
    EXPECT_NEAR(Runner().Position().x, -measures::RowSteerX, 1e-4f);
}

TEST_F(CharacterControllerTest, AnArrowTappedStepsALaneAndOneHeldCrossesTheRoadInASecond) {
    SetOff();
    // Zero seconds make a tap. The 0.4 seconds after the release let a step that has begun come to
    // its end.
    const auto hold = [this](Key key, float seconds) {
        Input::FeedKey(key, true);
        RunSeconds(seconds);
        Input::FeedKey(key, false);
        RunSeconds(0.4f);
    };
    hold(Key::Right, 0);
    EXPECT_NEAR(Runner().Position().x, measures::LaneX, 0.03f);
    hold(Key::Right, 0);
    EXPECT_NEAR(Runner().Position().x, measures::RowSteerX, 1e-4f);

    hold(Key::Left, 0.5f);
    // Half a second from the right edge must not reach the left one, while the full second further
    // down must.
    EXPECT_GT(Runner().Position().x, -measures::RowSteerX + 0.3f);
    hold(Key::Right, 1);
    EXPECT_NEAR(Runner().Position().x, measures::RowSteerX, 1e-4f);
    hold(Key::Left, 1);
    EXPECT_NEAR(Runner().Position().x, -measures::RowSteerX, 1e-4f);
}

TEST_F(CharacterControllerTest, FeverLendsItsSpeedAndTheCityTakesItAway) {
    SetOff();
    const auto pace = [this] {
        const float before = Runner().Position().z;
        RunFrames(6);
        // Six frames at 60 per second are a tenth of a second, so ten times the distance is the
        // speed per second.
        return (Runner().Position().z - before) * 10;
    };
    FeverModeManager::Instance()._isInFeverMode = true;
    EXPECT_NEAR(pace(), FeverModeManager::Instance().FeverMoveSpeed(), 0.01f);
    FeverModeManager::Instance()._isInFeverMode = false;
    EXPECT_NEAR(pace(), measures::RunSpeed, 0.01f);
    Game().IsIdleScene = true;
    EXPECT_EQ(pace(), 0);
}

TEST_F(CharacterControllerTest, AFallEndsTheRunOnceAndTheNextStartsUpright) {
    SetOff();
    // Two gaps lie one above the other, at heights 1 to 2 and -1.5 to -0.5, so the falling row
    // meets the second after the first has already ended its run. They are destroyed after two
    // seconds and so cannot catch the next run.
    for (const float y : {1.5f, -1.0f})
        CreateObject("Gap", [=](SceneObject& root) {
            kit::Trigger(root, {.size = {9, 1, 2}, .center = {0, y, 4}, .layer = Layers::Gap});
        }).Destroy(2);
    ASSERT_TRUE(RunUntil([] { return !Runner().IsEnabled(); }, 1));
    RunSeconds(1);
    // A second after the fall the run still counts as in progress; the game is over only within
    // the next 0.15 seconds.
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    EXPECT_LT(Runner().Position().y, -1);
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 0.15f));

    Game().SwitchState(GameStateName::Loadout);
    RunSeconds(1.5f);
    StartRun();
    TapAt({270, 300});
    const float z = Runner().Position().z;
    RunSeconds(1);
    // The height is back at RowY, and one second has moved the row by RunSpeed, so neither the
    // fall nor the disabled runner carries over.
    EXPECT_THAT(Runner().Position(), IsNear({0, measures::RowY, z + measures::RunSpeed}, 0.01f));
}

TEST_F(CharacterControllerTest, ABoughtCharacterIsPaidOnceAndStillOwnedAfterARestart) {
    // Makes a new object at each call, so ownership can't come from the object; it has to be found
    // in the saved data under the name.
    const auto offer = []() -> Character& {
        return *CreateObject("Offer", [](SceneObject& root) {
                    Character& character = root.Add<Character>();
                    character.CharacterName = "Widget";
                    character.Price = 100;
                }).Get<Character>();
    };
    BootToMenu();
    Data().Coins = 99;
    EXPECT_FALSE(offer().Unlock());
    Data().Coins = 250;
    // The second call finds the character owned and succeeds without paying: 250 - 100 leaves 150,
    // which is what the restart must show.
    EXPECT_TRUE(offer().Unlock() && offer().Unlock());

    Reboot();
    EXPECT_TRUE(offer().IsUnlocked());
    EXPECT_EQ(Data().Coins, 150);
}

}  // namespace
