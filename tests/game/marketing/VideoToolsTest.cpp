/*
 * Builds small scenes in code and checks the components that recolour models, show gadgets and
 * hands, switch panels and line up children. The colour and gadget tests go through a button
 * click: the button's binder carries a type, a selection index and a colour, and the binders on
 * the model or the hand react to it. The hand, panel and child tests call their component
 * directly. Where a change takes time, frames or seconds are run before the result is read.
 */
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/behaviours/CanvasGroupTweener.h"
#include "game/marketing/ActionBinderMarketing.h"
#include "game/marketing/ButtonEventMarketing.h"
#include "game/marketing/ChildSetter.h"
#include "game/marketing/ColorBinderMarketing.h"
#include "game/marketing/HandSwitchMarketing.h"
#include "game/marketing/MarketingCanvasController.h"
#include "game/marketing/TextureBinderMarketing.h"
#include "game/marketing/UpgradeBinderMarketing.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Marketing::DIY;

namespace {

constexpr Color Red{1, 0, 0, 1}, Blue{0, 0, 1, 1}, Green{0, 1, 0, 1};

class VideoToolsTest : public EngineTest {
protected:
    /// A button as the studio has it; it raises its event when clicked.
    static Button& AddButton(int type, int index, Color color, bool gadget = false) {
        // The binder's two indices are easy to mix up: buttonIndex takes the type, selectionIndex
        // the choice within it. For a gadget button the tests pass type 0 and an empty colour, and
        // the choice is the gadget's place in upgrades.
        return *CreateObject("Button", [=](SceneObject& root) {
                    root.Add<Button>();
                    auto& binder = root.Add<ActionBinderMarketing>();
                    binder.isGadgetButton = gadget;
                    binder.buttonIndex = type;
                    binder.selectionIndex = index;
                    binder.ButtonColor = color;
                }).Get<Button>();
    }

    /// A model with one binder of each kind: the main colour on material 0, the texture's on material 1.
    static SceneObject& AddModel() {
        return CreateObject("Model", [](SceneObject& root) {
            auto& renderer = root.Add<MeshRenderer>();
            // Two separate materials, so that paint meant for one cannot turn up on the other
            // through a shared instance.
            renderer.materials = {Share(Material{}), Share(Material{})};
            root.Add<ColorBinderMarketing>().recolorables.push_back({.materialIndexes = {0}});
            root.Add<TextureBinderMarketing>().recolorables.push_back({.materialIndexes = {1}});
        });
    }

    static Color MainOf(const SceneObject& model, int material) {
        return model.Get<Renderer>()->MaterialAt(material).GetColor("_Color");
    }
};

TEST_F(VideoToolsTest, EachKindOfColourButtonPaintsOnlyItsOwnBindersAndOnlyWhileTheyListen) {
    SceneObject& model = AddModel();
    // The button's selection 2 ends up as the binder's selectedIndex, while material 1 keeps the
    // default colour because the texture binder ignores this type.
    AddButton(MainColorButton, 2, Red).Click();
    EXPECT_EQ(MainOf(model, 0), Red);
    EXPECT_EQ(MainOf(model, 1), Color());
    EXPECT_EQ(model.Get<ColorBinderMarketing>()->selectedIndex, 2);

    // The reverse case: blue goes to material 1, and the red left on material 0 shows that the
    // colour binder ignored the click.
    AddButton(TextureColorButton, 1, Blue).Click();
    EXPECT_EQ(MainOf(model, 0), Red);
    EXPECT_EQ(MainOf(model, 1), Blue);
    EXPECT_EQ(model.Get<TextureBinderMarketing>()->selectedColor, Blue);

    // Bound to the layer, the texture binder writes the layer's colour and leaves the main one.
    model.Get<TextureBinderMarketing>()->bindToLayer = true;
    AddButton(TextureColorButton, 0, Green).Click();
    EXPECT_EQ(model.Get<Renderer>()->MaterialAt(1).GetColor("_Layer1Color"), Green);
    EXPECT_EQ(MainOf(model, 1), Blue);

    // A disabled binder must drop the click, so material 0 stays red instead of turning green.
    model.Get<ColorBinderMarketing>()->SetEnabled(false);
    AddButton(MainColorButton, 0, Green).Click();
    EXPECT_EQ(MainOf(model, 0), Red);
}

TEST_F(VideoToolsTest, AGadgetButtonShowsOneGadgetInTheColourPickedLastWhenItFollowsIt) {
    SceneObject& hand = CreateObject("Hand", [](SceneObject& root) {
        auto& gadgets = root.Add<UpgradeBinderMarketing>();
        gadgets.skipScale = true;
        for (int i = 0; i < 3; ++i) {
            SceneObject& gadget = root.AddChild(fmt::format("Gadget {}", i)).SetActive(false);
            gadget.Add<MeshRenderer>();
            gadget.Add<ColorBinderMarketing>().recolorables.push_back({.materialIndexes = {0}});
            gadgets.upgrades.push_back(gadget);
        }
    });
    auto& gadgets = *hand.Get<UpgradeBinderMarketing>();
    // Gives the places of the active gadgets, so that one comparison proves both that the right
    // one shows and that the others are hidden.
    const auto shown = [&] {
        std::vector<int> on;
        for (int i = 0; i < gadgets.upgrades.Count(); ++i) {
            if (gadgets.upgrades[i]->IsActiveSelf()) on.push_back(i);
        }
        return on;
    };

    // A colour picked while a gadget shows waits for the next gadget.
    AddButton(MainColorButton, 3, Red).Click();
    // The test has not yet switched upgradesFollowMainColor on, so gadget 1 opens in the default
    // colour although red was picked just before.
    AddButton(0, 1, {}, true).Click();
    RunFrames(2);
    EXPECT_EQ(shown(), std::vector{1});
    EXPECT_EQ(MainOf(*gadgets.upgrades[1], 0), Color()) << "it keeps its own colours while it follows nothing";

    gadgets.upgradesFollowMainColor = true;
    // Gadget 2 was inactive when red was clicked, so the colour and its index 3 have to be
    // remembered and handed to it when it opens.
    AddButton(0, 2, {}, true).Click();
    RunFrames(2);
    EXPECT_EQ(shown(), std::vector{2});
    EXPECT_EQ(MainOf(*gadgets.upgrades[2], 0), Red);
    EXPECT_EQ(gadgets.upgrades[2]->Get<ColorBinderMarketing>()->selectedIndex, 3);

    // With three gadgets the valid places are 0 to 2. An index of 7 must neither fail nor leave
    // gadget 2 showing.
    AddButton(0, 7, {}, true).Click();
    RunFrames(2);
    EXPECT_TRUE(shown().empty()) << "an index past the gadgets hides them all";
}

TEST_F(VideoToolsTest, TheHandSwitchShowsTheLastHandAskedForAtItsFullSize) {
    SceneObject& stage = CreateObject("Stage", [](SceneObject& root) {
        auto& switcher = root.Add<HandSwitchMarketing>();
        // A scale of 2 tells a hand restored to its own size from one that was merely reset to 1.
        for (int i = 0; i < 3; ++i) switcher.hands.push_back(root.AddChild(fmt::format("Hand {}", i)).SetLocalScale(2));
    });
    auto& switcher = *stage.Get<HandSwitchMarketing>();
    switcher.OpenHand(1);
    RunSeconds(0.05f);
    // A second switch while the first still pops in.
    switcher.OpenHand(2);
    RunSeconds(0.3f);
    // Hidden hands are measured too: hand 1 was cut off in the middle of its pop, and a part-grown
    // scale left on it would spoil its next opening.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(switcher.hands[i]->IsActiveSelf(), i == 2) << i;
        EXPECT_THAT(switcher.hands[i]->LocalScale(), IsNear(Vec3(2))) << i;
    }
}

TEST_F(VideoToolsTest, ThePanelsTakeTurnsAndTheStartFadesTheScreenToBlack) {
    // Both panels start open, so that opening the second has something to close.
    const auto panel = [](const char* name) {
        SceneObject& object = CreateObject(name);
        auto& tweener = object.Add<CanvasGroupTweener>();
        tweener.canvasGroup = object.Add<CanvasGroup>();
        tweener.startOpen = true;
        return Ref(&tweener);
    };
    const Ref<CanvasGroupTweener> first = panel("First"), second = panel("Second");
    SceneObject& fade = CreateObject("Fade").SetActive(false);
    fade.Add<Image>().color = Color{0, 0, 0, 0};
    auto& canvas = CreateObject("Canvas").Add<MarketingCanvasController>();
    canvas.canvasGroupTweeners = {first, second};
    canvas.fadeScreenImage = fade.Get<Image>();
    canvas.blackScreenFadeTime = 1;
    RunFrames(2);

    canvas.Open(*second);
    // No frame runs between Open and these checks: the first panel must stop taking input at once,
    // not when its fade ends.
    EXPECT_FALSE(first->canvasGroup->interactable);
    EXPECT_TRUE(second->canvasGroup->interactable);
    canvas.OnClickStart();
    EXPECT_TRUE(fade.IsActiveSelf());
    // Slightly longer than the fade time of 1, so the image has gone from alpha 0 to 1 and the
    // first panel has finished fading out.
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(fade.Get<Image>()->color.a, 1);
    EXPECT_FLOAT_EQ(first->canvasGroup->alpha, 0);
}

TEST_F(VideoToolsTest, ChildrenLineUpInPairsAndAnOddLastOneStandsAloneOnTheLeft) {
    SceneObject& row = CreateObject("Row", [](SceneObject& root) {
        auto& setter = root.Add<Marketing::ChildSetter>();
        setter.offsetZ = 1.5f;
        // The children start at 9, 9, 9, which is none of the expected places, so one that Set
        // skipped would stand out.
        for (int i = 0; i < 5; ++i) root.AddChild(fmt::format("Child {}", i), {9, 9, 9});
    });
    row.Get<Marketing::ChildSetter>()->Set();
    // Children 0 and 1 share z 5, 2 and 3 share z 8, and child 4 is left alone at x -1. The pairs
    // lie 3 apart, twice the offsetZ of 1.5.
    const Vec3 expected[] = {{-1, 1.25f, 5}, {1, 1.25f, 5}, {-1, 1.25f, 8}, {1, 1.25f, 8}, {-1, 1.25f, 11}};
    for (int i = 0; i < 5; ++i) EXPECT_THAT(row.Child(i).Position(), IsNear(expected[i])) << i;
}

}  // namespace
