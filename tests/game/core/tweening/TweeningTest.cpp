/*
 * Checks easing functions, the curves built from them and the bounce tweens. The functions are
 * compared with known values, the curves with the functions, and the tweens by the coin's scale
 * and active state after simulated time.
 */
#include "game/core/tweening/Easing.h"
#include "game/core/tweening/TweenExtension.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TweeningTest = EngineTest;

TEST_F(TweeningTest, EasesGoThroughTheirPublishedValues) {
    using namespace Easing::CalculationEasing;
    // Time runs past 1 here: the quadratic ease goes on to 50, whereas Linear holds at its end
    // value.
    EXPECT_FLOAT_EQ(EaseInQuad(10, 20, 2), 50);
    EXPECT_FLOAT_EQ(Linear(10, 20, 2), 20);
    EXPECT_NEAR(EaseOutBounce(0, 1, 0.5f), 0.765625f, 1e-5f);
    // A value below the start is right, since this ease first swings back.
    EXPECT_NEAR(EaseInOutBack(0, 1, 0.25f), -0.09968f, 1e-4f);
    EXPECT_NEAR(EaseInCubicD(0, 2, 0.5f), 1.5f, 1e-2f);

    Easing::AnimationCurves& shelf = CreateObject().Add<Easing::AnimationCurves>();
    shelf.SetUpCurves();
    ASSERT_EQ(shelf.curves.Count(), 32);
    for (int i = 0; i < 32; ++i) {
        EXPECT_NEAR(shelf.curves[i].curve.At(0.37f), GetEasingFunction(Easing::Ease(i))(0, 1, 0.37f), 0.01f)
            << shelf.curves[i].name;
        // The end is compared exactly, as a tween must not stop just short of its target.
        EXPECT_EQ(shelf.curves[i].curve.At(1), 1) << shelf.curves[i].name;
    }
}

TEST_F(TweeningTest, BouncesEndAtTheScaleTheyFound) {
    SceneObject& coin = CreateObject().SetLocalScale(2).SetActive(false);
    TweenExtension::Bounce(coin, 0.5f, Ease::Linear, false, 9);
    EXPECT_TRUE(coin.IsActive() && coin.LocalScale() == Vec3(0));
    RunSeconds(0.6f);
    EXPECT_EQ(coin.LocalScale(), Vec3(2));

    TweenExtension::CloseBounce(coin, 0.5f, true, false, 1);
    RunSeconds(1);
    EXPECT_EQ(coin.LocalScale(), Vec3(2.5f));
    // By now 1.6 seconds have passed: the coin has swelled to 2.5, closed and got its scale of 2
    // back.
    RunSeconds(0.6f);
    EXPECT_TRUE(!coin.IsActive() && coin.LocalScale() == Vec3(2));

    TweenExtension::CloseBounce(coin.SetActive(true), 0);
    RunFrames();
    EXPECT_FALSE(coin.IsActive());
}

}  // namespace
