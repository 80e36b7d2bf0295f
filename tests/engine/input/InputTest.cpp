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

}  // namespace
