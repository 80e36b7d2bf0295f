/*
 * Hands raw pointer, key, wheel, pinch and touch events to Input and checks what it then reports.
 * Feeding only gathers events, and the next RunFrames turns them into the state that the getters
 * show. The tests therefore feed, run a frame and read, and a second frame shows what lasts and
 * what is gone.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AQuickTapIsSpreadOverTwoFramesAndKeepsItsPlaces) {
    EXPECT_EQ(Input::SecondsSincePress(), std::numeric_limits<float>::infinity());
    Input::FeedPointerButton({10, 20}, true);
    Input::FeedPointerMove({15, 20});
    // Press and release both arrive before a frame has run. The first frame shows only the press,
    // at its own place, and the second shows the release with the whole way since then, 30 - 10 =
    // 20.
    Input::FeedPointerButton({30, 20}, false);
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_TRUE(Input::PointerPosition() == Vec2(10, 20) && Input::PointerDelta() == Vec2(0));
    RunFrames();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    EXPECT_TRUE(Input::PointerDelta() == Vec2(20, 0));
    EXPECT_FLOAT_EQ(Input::SecondsSincePress(), FrameSeconds) << "from the frame of the press";
}

TEST_F(InputTest, LettersNeedDevKeysAndNoFieldTakingThemButArrowsDoNot) {
    for (const auto& [devKeys, typing] : {std::pair{false, false}, {true, false}, {true, true}}) {
        Input::SetDevKeys(devKeys);
        Input::SetTextEntry(typing);
        for (const bool down : {true, false}) {
            Input::FeedKey(*KeyNamed("k"), down);
            Input::FeedKey(*KeyNamed("left"), down);
            RunFrames();
            // The pass with the keys up is only there to let go of them, so that the next case
            // starts with a fresh press.
            if (!down) continue;
            EXPECT_EQ(Input::KeyPressed(Key::K), devKeys && !typing) << devKeys << typing;
            EXPECT_EQ(Input::HorizontalAxis(), -1);
        }
    }
}

TEST_F(InputTest, TheWheelAndAPinchAddUpWithinAFrameAndLastOnlyThat) {
    Input::FeedWheel(1);
    Input::FeedWheel(0.5f);
    Input::FeedPinch(30);
    Input::FeedPinch(-10);
    EXPECT_EQ(Input::Wheel(), 0) << "shows from the next frame on";
    RunFrames();
    EXPECT_EQ(std::pair(Input::Wheel(), Input::Pinch()), std::pair(1.5f, 20.0f));
    RunFrames();
    EXPECT_EQ(std::pair(Input::Wheel(), Input::Pinch()), std::pair(0.0f, 0.0f));
}

TEST_F(InputTest, TwoFingersPinchByHowFarTheyMoveApartAndOnlyWhileAlone) {
    const auto pinchOf = [&](auto feed) {
        feed();
        RunFrames();
        return Input::Pinch();
    };
    EXPECT_EQ(pinchOf([] { Input::FeedTouch(7, {100, 100}, true); }), 0);
    EXPECT_EQ(pinchOf([] { Input::FeedTouch(9, {100, 200}, true); }), 0) << "a finger that comes is no pinch";
    EXPECT_EQ(Input::TouchCount(), 2);
    // The fingers were 100 apart and are now 250 - 80 = 170 apart, which makes 70 for both moves
    // together.
    EXPECT_EQ(pinchOf([] {
                  Input::FeedTouch(9, {100, 250}, true);
                  Input::FeedTouch(7, {100, 80}, true);
              }),
              70);
    EXPECT_EQ(pinchOf([] { Input::FeedTouch(9, {100, 150}, true); }), -100) << "together";
    // The third finger lands before the other one moves, so that move no longer counts as a pinch.
    EXPECT_EQ(pinchOf([] {
                  Input::FeedTouch(3, {300, 300}, true);
                  Input::FeedTouch(9, {100, 400}, true);
              }),
              0)
        << "three fingers";
    EXPECT_EQ(pinchOf([] {
                  Input::FeedTouch(3, {}, false);
                  Input::FeedTouch(7, {}, false);
              }),
              0);
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
