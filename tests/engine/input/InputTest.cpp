#include "support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AQuickTapIsSpreadOverTwoFramesAndKeepsItsPlaces) {
    Input::FeedPointerButton({10, 20}, true);
    Input::FeedPointerMove({15, 20});
    Input::FeedPointerButton({30, 20}, false);
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    EXPECT_TRUE(Input::PointerPosition() == Vec2(10, 20) && Input::PointerDelta() == Vec2(0));
    RunFrames();
    EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    EXPECT_TRUE(Input::PointerDelta() == Vec2(20, 0));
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
