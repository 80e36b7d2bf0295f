/*
 * Checks how the camera converts between world, screen and rays, and how virtual cameras steer it.
 * The fixture puts a CameraBrain on the drawing camera. Tests then add or switch virtual cameras,
 * run frames, and read the place and lens that the drawing camera was given.
 */
#include "RenderTest.h"
#include "engine/render/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"

using namespace engine;

class Cameras : public RenderTest {
protected:
    Cameras() { camera->Object().Add<CameraBrain>(); }
};

TEST_F(Cameras, PointsRaysAndThePictureAgree) {
    const Vec3 point{1, 2, 3};
    AddSquare(point, Flat(Red));
    camera->Object().SetAngles({-5, -10, 20});
    for (bool orthographic : {false, true}) {
        camera->lens.orthographic = orthographic;
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // onScreen keeps the depth in its z, without which the way back would have no single
        // answer.
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));
        EXPECT_THAT(Seen(point), Is(Red));
    }
}

TEST_F(Cameras, NeverShowLessThanTheDesignedPicture) {
    camera->lens = {};
    Screen::SetSize({540, 960});
    const Vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
    Screen::SetSize({540, 1260});
    // A taller screen keeps the width and shows more above and below, so the old corner is at 0.5
    // + 0.5 * 960 / 1260 = 0.881.
    EXPECT_THAT(camera->WorldToViewportPoint(corner), IsNear({1, 0.881f, 10}));
    Screen::SetSize({720, 960});
    // A wider one keeps the height: 0.5 + 0.5 * 540 / 720 = 0.875.
    EXPECT_THAT(camera->WorldToViewportPoint(corner), IsNear({0.875f, 1, 10}));
}

TEST_F(Cameras, TheHighestPriorityThenTheLatestIsLive) {
    auto &first = AddAt<VirtualCamera>({}), &second = AddAt<VirtualCamera>({}), &low = AddAt<VirtualCamera>({});
    low.priority = 0;
    RunFrames();
    EXPECT_TRUE(second.IsLive());
    // Switching it off and on makes the first the latest of two equal priorities.
    first.Object().SetActive(false).SetActive(true);
    RunFrames();
    EXPECT_TRUE(first.IsLive());
    first.Object().Destroy();
    second.SetEnabled(false);
    RunFrames(2);
    EXPECT_TRUE(low.IsLive());
}

TEST_F(Cameras, CutToTheFirstViewAndBlendToLaterOnesWithoutJumps) {
    AddAt<VirtualCamera>({10, 0, 0});
    RunFrames();
    EXPECT_THAT(camera->Position(), IsNear({10, 0, 0}));

    auto& wide = AddAt<VirtualCamera>({20, 0, 0});
    wide.lens.fieldOfView = 80;
    RunSeconds(0.5f);
    EXPECT_THAT(camera->Position(), IsNear({15, 0, 0}));
    // Half way between 60 and 80, as the place is between 10 and 20.
    EXPECT_NEAR(camera->lens.fieldOfView, 70, 0.01f);

    // Switched off in mid blend, the way back has to start from where the picture is, at 15, and
    // not from the view's own 20.
    wide.SetEnabled(false);
    RunFrames();
    EXPECT_THAT(camera->Position(), IsNear({15, 0, 0}, 0.01f));
    RunSeconds(1);
    EXPECT_THAT(camera->Position(), IsNear({10, 0, 0}));
}

TEST_F(Cameras, FollowWithDampingLookAtTheirTargetAndSettleAfterAShake) {
    SceneObject& runner = CreateObject().SetPosition({0, 0, 100});
    auto& view = AddAt<VirtualCamera>({});
    view.follow = view.lookAt = runner;
    view.followOffset = {0, 5, -5};
    // Only x lags behind. The z follows at once, to 110 - 5 = 105 in the next frame.
    view.damping = {1, 0, 0};
    RunFrames();
    EXPECT_THAT(camera->Position(), IsNear({0, 5, 95}));

    runner.Move({10, 0, 10});
    view.Shake(3, 0.5f);
    RunFrames();
    EXPECT_NEAR(camera->Position().z, 105, 0.001f);
    EXPECT_LT(camera->Position().x, 1);
    // The shake turns the drawing camera and leaves the view's own object alone, so the two differ
    // while it lasts.
    EXPECT_GT(Angle(camera->Object().Rotation(), view.Object().Rotation()), 0.5f);
    RunSeconds(3);
    // With the view 5 above and 5 behind its target, looking at it means looking down by 45
    // degrees.
    EXPECT_THAT(camera->Object().Angles().x, testing::FloatNear(45, 0.01f));
}

TEST_F(Cameras, AnOrthographicViewBlendsAndTweensItsSizeAndAimsItsRaysWithIt) {
    const Lens wide{.orthographic = true, .orthographicSize = 10}, close{.orthographic = true, .orthographicSize = 5};
    auto& city = AddAt<VirtualCamera>({0, 20, -20});
    city.Object().SetAngles({45, 0, 0});
    city.lens = wide;
    RunFrames();
    EXPECT_TRUE(camera->lens.orthographic);
    EXPECT_EQ(camera->lens.orthographicSize, 10);

    auto& building = AddAt<VirtualCamera>({4, 20, -16});
    building.Object().SetAngles({45, 0, 0});
    building.lens = close;
    building.priority = 20;
    RunSeconds(0.5f);
    EXPECT_NEAR(camera->lens.orthographicSize, 7.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->lens.orthographicSize, 5);

    building.SetEnabled(false);
    // The return to the city is a cut, so the size read below is the tween's alone: half way from
    // 10 to 6 is 8.
    city.blendSeconds = 0;
    tween::Field(city, city.lens.orthographicSize, 6.0f, 1).Eased(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(camera->lens.orthographicSize, 8, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(camera->lens.orthographicSize, 6);

    // Every ray of the drawing camera runs parallel, from where the point shows on the screen.
    const Vec3 ground{3, 0, 4};
    const Ray ray = Camera::Main()->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(ground)));
    EXPECT_THAT(ray.direction, IsNear(city.Object().Forward()));
    // The ray is followed until its height is 0, the height of the ground point.
    EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(ground, 0.01f));
}
