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

TEST_F(InputTest, LettersNeedDevKeysButArrowsDoNot) {
    for (bool devKeys : {false, true}) {
        Input::SetDevKeys(devKeys);
        Input::FeedKey(*KeyNamed("k"), true);
        Input::FeedKey(*KeyNamed("left"), true);
        RunFrames();
        EXPECT_EQ(Input::KeyPressed(Key::K), devKeys);
        EXPECT_EQ(Input::HorizontalAxis(), -1);
    }
}

}  // namespace
