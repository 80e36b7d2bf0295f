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

TEST_F(CustomizePopupTest, TheArrowBesideTheSwatchesShowsWhileTheRowOnShowHasMoreToItsRight) {
    BootToMenu(AtLevel(8));
    ClearTheMenu();
    Tap("Customize");
    RunSeconds(0.6f);
    const SceneObject& arrow = *Popup().popup->FindDescendant("More");
    EXPECT_TRUE(arrow.IsActive()) << "at rest the row shows whole swatches, and the arrow says there are more";
    Popup().Color1Scroll->ScrollTo({1, 0});
    RunSeconds(0.3f);
    EXPECT_FALSE(arrow.IsActive()) << "at the end of the hand's row";
    Tap("Color2Button");
    RunSeconds(0.3f);
    EXPECT_TRUE(arrow.IsActive()) << "the sleeve's row is still at its start";
}

}  // namespace
