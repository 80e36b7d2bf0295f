#include "support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AQuickTapIsSpreadOverTwoFramesAndKeepsItsPlaces) {
    EXPECT_EQ(Input::SecondsSincePress(), std::numeric_limits<float>::infinity());
    Input::FeedPointerButton({10, 20}, true);
    Input::FeedPointerMove({15, 20});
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

}  // namespace
