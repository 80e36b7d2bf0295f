/*
 * Plays the colour popup through taps on a booted menu and checks what shows on screen: the
 * texture on the hand, the locks on the swatches and the way the arrow points. The popup and the
 * hand are reached through their managers' shared instances, while saved data carries the level
 * and the won skins over a reboot. A test therefore clears the menu after each boot, before it
 * taps anything.
 */
#include "content/templates/heroes/HandSkins.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollList.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"
#include "support/ServicesTest.h"

using namespace engine;

namespace {

class CustomizePopupTest : public ServicesTest {
protected:
    static CustomizeManager& Popup() { return CustomizeManager::Instance(); }

    /// What the hand layer of that hand shows.
    static const Material& HandLayer(const Hand& hand) {
        return hand.Object().FindDescendant("Hand Layer")->Get<Renderer>()->MaterialAt(0);
    }
    static const Hand& HandOnShow() { return *WeaponManager::Instance().WeaponPrefab(); }

    // Needs a cleared menu with its button showing. The first wait lets the popup open before its
    // row is scrolled, the second lets the scroll come to rest before a swatch is tapped.
    void OpenAt(const Ref<ColorActionInvoker>& button) {
        Tap("Customize");
        RunSeconds(0.6f);
        Popup().Color1Scroll->ScrollTo(button->Object());
        RunSeconds(0.5f);
    }
};

TEST_F(CustomizePopupTest, ASkinWonByVideoIsWornAtOnceInBothRowsAndStaysAfterARestartAndInTheRun) {
    BootToMenu(AtLevel(8));
    ClearTheMenu();
    const SkinTexture& first = templates::HandSkins()[0];
    // Finds the first skin's button in whichever row is passed. The row must hold one, since the
    // result of the search is dereferenced as it comes.
    const auto twin = [&](const List<Ref<ColorActionInvoker>>& row) {
        return *std::find_if(row.begin(), row.end(), [&](const Ref<ColorActionInvoker>& button) {
            return button->SkinTexture.Name == first.Name;
        });
    };
    OpenAt(twin(Popup().Color1Buttons));
    EXPECT_TRUE(twin(Popup().Color1Buttons)->_lockedContainer->IsActiveSelf());

    Tap("Hand " + first.Name);
    EXPECT_EQ(HandLayer(HandOnShow()).texture, nullptr) << "a locked skin cannot be worn without its video";
    Tap("Unlock Hand " + first.Name);
    WatchOut();
    EXPECT_TRUE(Data().CheckSkin(first.Name));
    EXPECT_FALSE(twin(Popup().Color1Buttons)->_lockedContainer->IsActiveSelf());
    EXPECT_FALSE(twin(Popup().Color2Buttons)->_lockedContainer->IsActiveSelf()) << "nor in the other row";
    EXPECT_EQ(HandLayer(HandOnShow()).texture, first.DiffuseTexture);
    Tap("Close");

    // After the restart the skin has to come from the saved record, so this proves that it was
    // stored and not just put on.
    Reboot();
    ClearTheMenu();
    EXPECT_EQ(HandLayer(HandOnShow()).texture, first.DiffuseTexture);
    StartRun();
    for (const Ref<Hand>& inRun : Game().Player->Weapons())
        EXPECT_EQ(HandLayer(*inRun).texture, first.DiffuseTexture) << "the run's hands wear it too";
}

TEST_F(CustomizePopupTest, TheCustomizeButtonComesAtLevelThree) {
    BootToMenu(AtLevel(2));
    ClearTheMenu();
    EXPECT_EQ(FindTapTarget("Customize").state, TapTarget::State::Hidden);
    // Level 2 hid the button, so the two boots check both sides of the threshold. The new level is
    // saved before the reboot, which reads it back.
    Data().Level = 3;
    Data().SaveData();
    Reboot();
    ClearTheMenu();
    Tap("Customize");
    RunSeconds(0.6f);
    EXPECT_TRUE(Popup().popUpOpen);
    Tap("Close");
    EXPECT_FALSE(Popup().popUpOpen);
}

TEST_F(CustomizePopupTest, TheArrowBesideTheSwatchesTurnsTheRowOnAndAtItsEndBack) {
    BootToMenu(AtLevel(8));
    ClearTheMenu();
    Tap("Customize");
    RunSeconds(0.6f);
    const ScrollList& hand = *Popup().Color1Scroll;
    // The sign of this object's x scale tells the direction: positive points on, negative points
    // back.
    const SceneObject& arrow = Popup().popup->FindDescendant("More")->Child(0);
    EXPECT_GT(arrow.LocalScale().x, 0) << "at rest the row shows whole swatches, and the arrow points on to more";

    float last = hand.Progress().x;
    int taps = 0;
    // The cap of ten taps ends the loop if the row stops moving, and 0.98 accepts a last page that
    // rests just short of 1.
    while (hand.Progress().x < 0.98f && taps < 10) {
        Tap("More");
        RunSeconds(0.2f);
        EXPECT_GT(hand.Progress().x, last) << "tap " << taps << " turns the row on";
        last = hand.Progress().x;
        ++taps;
    }
    EXPECT_GE(taps, 2) << "the skins lie more than a page away";
    EXPECT_LE(taps, 4) << "a tap turns a page, not a swatch";
    EXPECT_LT(arrow.LocalScale().x, 0) << "at the end of the hand's row it points back";
    // Both rows share one arrow, so changing rows must turn it to suit the row now on show. The
    // hand's row keeps its place meanwhile, which is why the next tap there goes back to the
    // start.
    Tap("Color2Button");
    RunSeconds(0.3f);
    EXPECT_GT(arrow.LocalScale().x, 0) << "the sleeve's row is still at its start";
    Tap("Color1Button");
    RunSeconds(0.3f);
    Tap("More");
    RunSeconds(0.2f);
    EXPECT_NEAR(hand.Progress().x, 0, 0.01f) << "from the end a tap returns to the start";
}

}  // namespace
