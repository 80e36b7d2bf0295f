#include "content/scenes/Scenes.h"
#include "content/scenes/marketing/AdStudio.h"
#include "engine/ui/Image.h"
#include "game/marketing/ChildSetter.h"
#include "game/marketing/HandSwitchMarketing.h"
#include "game/marketing/MarketingCanvasController.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The studio's own scene, on its first page.
class AdStudioTest : public GameTest {
protected:
    void SetUp() override {
        scenes::Register();
        Scenes::Open(scenes::BuildAdStudio);
        RunFrames(2);
    }
};

TEST_F(AdStudioTest, RollFadesToBlackAndComesBackOntoTheHandAndCanRollAgain) {
    const Image& fade = *FindFirst<Marketing::DIY::MarketingCanvasController>()->fadeScreenImage;
    for (int take = 0; take < 2; ++take) {
        Tap("ROLL");
        RunSeconds(1.6f);
        EXPECT_TRUE(fade.Object().IsActiveSelf());
        EXPECT_FLOAT_EQ(fade.color.a, 1);
        RunSeconds(1.5f);
        EXPECT_FALSE(fade.Object().IsActiveSelf()) << "take " << take;
        EXPECT_FLOAT_EQ(fade.color.a, 0);
    }
    const auto& hands = *FindFirst<Marketing::DIY::HandSwitchMarketing>();
    EXPECT_TRUE(hands.hands[0]->IsActiveSelf());
}

TEST_F(AdStudioTest, TheLineUpStandsInPairsBeforeAnyButtonIsPressed) {
    Tap("Next");
    RunFrames(2);
    const SceneObject& lineUp = FindFirst<Marketing::ChildSetter>(Inactive::Include)->Object();
    ASSERT_EQ(lineUp.ChildCount(), 7);
    for (int i = 0; i < lineUp.ChildCount(); ++i)
        EXPECT_FLOAT_EQ(lineUp.Child(i).Position().x, i % 2 == 0 ? -1 : 1) << "prize " << i;
}

}  // namespace
