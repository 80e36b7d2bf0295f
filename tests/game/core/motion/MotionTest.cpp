/*
 * Drives the motion components frame by frame and checks where they end up. Input is fed before
 * frames are run, and InputManager's touch values are read after them. The patrol, sway and orbit
 * tests set fields on a fresh object, let simulated time pass and compare its position or angle
 * within a tolerance.
 */
#include "game/core/motion/AutoMover.h"
#include "game/core/motion/AutoRotate.h"
#include "game/core/motion/AutoRotater.h"
#include "game/core/motion/InputManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, TouchIsThisFramesDragOrElseTheKeys) {
    const InputManager& input = InputManager::Instance();
    Input::FeedPointerButton({100, 100}, true);
    RunFrames();
    EXPECT_EQ(input.TouchX, 0);
    Input::FeedPointerMove({130, 90});
    RunFrames();
    // Ten down gives -0.5, yet thirty across gives 1 and not 1.5, so a drag is capped at 1.
    EXPECT_EQ(input.TouchX, 1);
    EXPECT_EQ(input.TouchY, -0.5f);
    RunFrames();
    EXPECT_EQ(input.TouchX, 0);

    Input::FeedPointerButton({300, 90}, false);
    Input::FeedKey(Key::Left, true);
    RunFrames();
    EXPECT_EQ(input.TouchX, -1);
}

TEST_F(MotionTest, APatrolStaysBetweenItsBounds) {
    SceneObject& guard = CreateObject("Guard", [](SceneObject& root) {
        AutoMover& mover = root.SetLocalPosition({-0.6f, 0, 0}).Add<AutoMover>();
        mover.Loop = true;
        mover.MinX = -0.5f;
        mover.MaxX = 0.5f;
    });
    // The guard starts outside its bounds, at -0.6, and must still cross to the far one.
    ASSERT_TRUE(RunUntil([&] { return guard.Position().x > 0.5f; }, 4));
    RunSeconds(1);
    EXPECT_THAT(guard.Position(), IsNear({0.1f, 0, 0}, 0.12f));
}

TEST_F(MotionTest, ASwayPeaksAfterAQuarterOfItsInterval) {
    SceneObject& sign = CreateObject();
    sign.Add<AutoRotate>().rotateAngle = {0, 30, 0};
    for (const float angle : {30, 0, -30}) {
        RunSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(0, sign.Angles().y), angle, 0.1f);
    }
}

TEST_F(MotionTest, AnOrbiterSettlesOnItsCircleAndGoesRound) {
    SceneObject& moon = CreateObject().SetPosition({9, 4, 0});
    AutoRotater& orbit = moon.Add<AutoRotater>();
    orbit.Orbiting = true;
    orbit.RandomOrbitRadius = false;
    orbit.OrbitRotationSpeed = 120;
    // The moon starts about 8.5 from the centre and 3 above it, so it must both close in to radius
    // 3 and sink to the centre's height.
    orbit.OrbitCenterTransform = CreateObject().SetPosition({1, 1, 0});
    RunSeconds(3);
    EXPECT_NEAR(Distance(moon.Position(), {1, 1, 0}), 3, 0.02f);
    EXPECT_NEAR(moon.Position().y, 1, 0.01f);
    EXPECT_LT(moon.Position().z, -1);
}

}  // namespace
