/*
 * Presses the studio's buttons by their labels, lets the scene run, and reads the result off the
 * hands themselves. SetUp opens the scene afresh for each test, so a roll or a chosen colour never
 * carries over. WornBy turns a hand's colour binder and upgrade binder into one Worn value, which
 * the tests compare before and after a roll or a change of page. The waits matter: a check made
 * too early sees the fade or the old hand instead of the outcome.
 */
#include "content/scenes/Scenes.h"
#include "content/scenes/marketing/AdStudio.h"
#include "engine/ui/Image.h"
#include "game/marketing/ChildSetter.h"
#include "game/marketing/ColorBinderMarketing.h"
#include "game/marketing/HandSwitchMarketing.h"
#include "game/marketing/MarketingCanvasController.h"
#include "game/marketing/UpgradeBinderMarketing.h"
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

/// What the hand on show wears: the glove's colour and the gadget that stands on it, or -1 for none.
struct Worn {
    int glove = -1, gadget = -1;
    bool operator==(const Worn&) const = default;
};

// The glove comes from the binder's index, while the gadget is found by looking at which upgrade
// object is switched on. With nothing on, the gadget keeps its -1; with several on, the last would
// win.
Worn WornBy(const SceneObject& hand) {
    Worn worn{.glove = hand.GetInChildren<Marketing::DIY::ColorBinderMarketing>()->selectedIndex};
    const auto& gadgets = *hand.Get<Marketing::DIY::UpgradeBinderMarketing>();
    for (int i = 0; i < gadgets.upgrades.Count(); ++i)
        if (gadgets.upgrades[i]->IsActiveSelf()) worn.gadget = i;
    return worn;
}

TEST_F(AdStudioTest, RollFadesToBlackAndComesBackOntoTheHandAndCanRollAgain) {
    const Image& fade = *FindFirst<Marketing::DIY::MarketingCanvasController>()->fadeScreenImage;
    for (int take = 0; take < 2; ++take) {
        Tap("ROLL");
        // 1.6 seconds lands in the black part of the take, and the 1.5 after it lie past the
        // fade's end.
        RunSeconds(1.6f);
        EXPECT_TRUE(fade.Object().IsActiveSelf());
        EXPECT_FLOAT_EQ(fade.color.a, 1);
        RunSeconds(1.5f);
        EXPECT_FALSE(fade.Object().IsActiveSelf()) << "take " << take;
        EXPECT_FLOAT_EQ(fade.color.a, 0);
    }
    // Two rolls swap the hands twice, so the first hand is back on show.
    const auto& hands = *FindFirst<Marketing::DIY::HandSwitchMarketing>();
    EXPECT_TRUE(hands.hands[0]->IsActiveSelf());
}

TEST_F(AdStudioTest, EachRollComesBackOutOfTheBlackOnTheOtherHandInTheNextDressing) {
    const auto& hands = *FindFirst<Marketing::DIY::HandSwitchMarketing>();
    Tap("Colour 1");
    RunFrames(2);
    ASSERT_EQ(WornBy(*hands.hands[0]), (Worn{0, -1}));

    Tap("ROLL");
    RunSeconds(1.6f);
    EXPECT_TRUE(hands.hands[0]->IsActiveSelf()) << "the change happens while the screen is black";
    RunSeconds(1.5f);
    ASSERT_TRUE(hands.hands[1]->IsActiveSelf());
    EXPECT_FALSE(hands.hands[0]->IsActiveSelf());
    // One roll moves both parts on by one: glove 0 to 1, and gadget from -1 (none) to 0. The next
    // roll makes it {2, 1}.
    EXPECT_EQ(WornBy(*hands.hands[1]), (Worn{1, 0}));

    Tap("ROLL");
    RunSeconds(3.1f);
    ASSERT_TRUE(hands.hands[0]->IsActiveSelf());
    EXPECT_EQ(WornBy(*hands.hands[0]), (Worn{2, 1}));
}

TEST_F(AdStudioTest, TheDressingIsAsItWasLeftWhenThePageIsComeBackTo) {
    Tap("HAND 2");
    RunSeconds(0.3f);
    Tap("Colour 4");
    Tap("GADGETS");
    RunSeconds(0.3f);
    Tap("GEM");
    RunSeconds(0.5f);

    Tap("Next");
    RunSeconds(0.5f);
    Tap("Previous");
    RunSeconds(0.5f);
    const auto& hands = *FindFirst<Marketing::DIY::HandSwitchMarketing>();
    ASSERT_TRUE(hands.hands[1]->IsActiveSelf());
    EXPECT_FALSE(hands.hands[0]->IsActiveSelf());
    EXPECT_EQ(WornBy(*hands.hands[1]), (Worn{3, 2}));
}

TEST_F(AdStudioTest, TheLineUpStandsInPairsBeforeAnyButtonIsPressed) {
    Tap("Next");
    RunFrames(2);
    // The search includes inactive objects, so the line-up is found even if it is switched off.
    const SceneObject& lineUp = FindFirst<Marketing::ChildSetter>(Inactive::Include)->Object();
    ASSERT_EQ(lineUp.ChildCount(), 7);
    for (int i = 0; i < lineUp.ChildCount(); ++i)
        EXPECT_FLOAT_EQ(lineUp.Child(i).Position().x, i % 2 == 0 ? -1 : 1) << "prize " << i;
}

}  // namespace
