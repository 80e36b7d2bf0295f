/*
 * Plays the menu's three tutorials as a new player would: buying, merging and placing a crystal,
 * then painting the hands, then the pets' free chest. Each test asks the running tutorial where
 * its finger points, compares that with a named control, and taps or drags there to reach the next
 * step. Saved preference flags decide which tutorial may start, so tests set the earlier ones and
 * reboot to see what is remembered. However a tutorial ends, by being finished, broken off or left
 * without something it needs, the ExpectFree helpers check that the controls it held are given
 * back.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "game/core/flow/MenuButtons.h"
#include "game/merge/board/Selector.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/colouring/ColorActionInvoker.h"
#include "game/pets/colouring/CustomizeManager.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/items/PetItemStore.h"
#include "game/tutorials/MenuTutorial.h"
#include "game/tutorials/TutorialHelperPet.h"
#include "support/BoardTest.h"

using namespace engine;

namespace {

class MenuTutorialsTest : public BoardTest {
protected:
    // Has to be set before a test boots to the menu, which is where a tutorial starts.
    MenuTutorialsTest() { showMenuTutorials = true; }

    static GameData AtLevelTwo(const Crystals& crystals = {}) {
        GameData record = WithCrystals(crystals, 185);  // What a first win brings.
        record.Level = 2;
        return record;
    }

    static bool Running() { return bool(MenuTutorial::Running()); }
    // The lock is read from the battle button itself, so it holds for any tutorial that may have
    // set it.
    static bool PlayIsLocked() { return !Board()._battleButton->interactable; }

    // Lists what can be tapped, to explain a failed check in its message.
    static std::string Controls() {
        std::string names;
        for (const TapTarget& control : TappableControls()) names += control.name + " ";
        return names;
    }

    static bool Tappable(std::string_view name) {
        return std::ranges::count(TappableControls(), name, &TapTarget::name) > 0;
    }

    /// Where the finger asks to be tapped or dragged from, and to.
    static MenuTutorial::Gesture Shown() {
        const auto shown = MenuTutorial::Running()->Asks();
        // Without a gesture the points lie off the screen, so the check that follows fails and
        // names the control it missed. There has to be a running tutorial, though, since it is
        // used without asking.
        return shown.value_or(MenuTutorial::Gesture{Vec2(-1), Vec2(-1)});
    }

    /// Within a cell's or a button's reach of the point where a tap on that object lands.
    static void ExpectOn(Vec2 point, std::string_view name, float reach = 50) {
        EXPECT_LT(glm::distance(point, FindTapTarget(name).screenPoint), reach) << name;
    }

    /// Where the fingertip is, as a new player would.
    void TapTheFinger() { TapAt(Shown().from); }

    // The pause before each tap lets the finger settle on the button, and the frames at the end
    // let the tutorial take up its next step.
    void BuyTwice() {
        for (int purchase = 0; purchase < 2; ++purchase) {
            RunSeconds(0.3f);
            TapTheFinger();
        }
        RunFrames(2);
    }

    /// A player at the level where pets open, who has seen the board's tutorials.
    void BootAtThePetLevel() {
        // With the two earlier tutorials marked as seen, only the one for the pets can start at
        // level 11.
        Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
        Prefs::SetInt(PreferenceKeys::ColorTutorialShown, 1);
        BootToMenu(AtLevel(11));
        RunSeconds(1);
    }

    static int ItemsDrawn() {
        const auto& items = PetItemEconomy::Instance()._items;
        // Counts the items that the store holds as open, so a second chest or a repeated gift
        // would show as one too many.
        return int(
            std::ranges::count_if(items, [](const PetItemData& item) { return PetItemStore::Open(item.itemName); }));
    }

    void OpenTheFreeChest() {
        Tap("FreeChest");
        RunSeconds(2);
        // One tap to see the card, one to put it away.
        for (int tap = 0; tap < 2; ++tap) {
            // The card is put away by a tap anywhere, so the middle of the screen will do at every
            // size.
            TapAt(Vec2(Screen::Size()) / 2.0f);
            RunSeconds(0.6f);
        }
    }

    void ExpectThePetsTabFree() {
        RunFrames(2);
        EXPECT_FALSE(Running());
        // Made when it first opens.
        if (const Ref<PetItemInventory> list = PetItemInventory::Instance) {
            // While a tutorial runs, the list can refuse to close. A refusal left behind would
            // trap the player in it.
            EXPECT_FALSE(list->blockClose);
            if (list->Object().IsActive()) Tap("Close");
        }
        for (const char* control : {"HomeTab", "HandsTab", "PetsTab", "WeaponSocket", "HeadSocket"})
            EXPECT_TRUE(Tappable(control)) << control << ": " << Controls();
        // Leaves the game on the home tab, so Play can be checked too.
        Tap("HomeTab");
        EXPECT_TRUE(Tappable("Play")) << Controls();
    }

    /// The menu is the player's again, and nothing waits to lock it once more.
    void ExpectTheMenuFree(std::string_view shownKey = PreferenceKeys::TutorialShown) {
        RunFrames(2);
        EXPECT_FALSE(Running());
        EXPECT_FALSE(PlayIsLocked());
        // The default of -1 tells a flag that was never written from one that was written as zero.
        EXPECT_EQ(Prefs::GetInt(shownKey, -1), 1);
        // What has to be free depends on where the tutorial ended: on the board with the popup
        // closed, otherwise in the open colour popup, which is checked below.
        if (!CustomizeManager::Instance().popUpOpen) {
            EXPECT_TRUE(Board().GetSelector()->TakesInput());
            EXPECT_TRUE(Tappable("Customize") || !Board().GetCustomizeButton()->Object().IsActive()) << Controls();
            return;
        }
        for (const char* control : {"Close", "Color1Button", "Color2Button"})
            EXPECT_TRUE(Tappable(control)) << control << ": " << Controls();
        // The colour tutorial fades the swatches it holds, so each one has to be back at full
        // strength.
        for (const Ref<ColorActionInvoker>& swatch : CustomizeManager::Instance().Color1Buttons)
            EXPECT_EQ(swatch->Object().Get<CanvasGroup>()->alpha, 1) << swatch->Object().Name();
        // Either page of colours may be showing, and one swatch that can be tapped on it is
        // enough.
        EXPECT_TRUE(Tappable("Hand Colour 2") || Tappable("Sleeve Colour 2")) << Controls();
        EXPECT_TRUE(CustomizeManager::Instance().Color1Scroll->horizontal);
    }
};

TEST_F(MenuTutorialsTest, TheFingerLeadsFromTwoPurchasesThroughTheMergeAndThePopupIntoTheFirstHerosSlot) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The tutorial is remembered as seen, so without a fresh folder it would appear for the
        // first size only.
        RelaunchOnAFreshFolder();
        Screen::SetSize(size);
        BootToMenu(AtLevelTwo());
        RunSeconds(0.5f);
        ASSERT_TRUE(Running());
        EXPECT_TRUE(PlayIsLocked());
        // The board takes no drags until both crystals are bought, so the player cannot upset the
        // step.
        EXPECT_FALSE(Board().GetSelector()->TakesInput());
        ExpectOn(Shown().from, "Buy", 120);

        BuyTwice();
        EXPECT_TRUE(Board().GetSelector()->TakesInput());
        // The purchases fill the first two cells, and the finger asks for the first crystal to be
        // dragged onto the second.
        ExpectOn(Shown().from, "Cell1");
        ExpectOn(Shown().to, "Cell2");

        Drag("Cell1", "Cell2");
        EXPECT_FALSE(MenuTutorial::Running()->Asks()) << "the finger hides under the popup";
        Tap("Close");
        RunSeconds(1);
        ExpectOn(Shown().from, "Cell2");
        ExpectOn(Shown().to, "Slot1-0");
        EXPECT_TRUE(PlayIsLocked());

        Drag("Cell2", "Slot1-0");
        // The two crystals of level 1 have become one of level 2, and the save already has it in
        // the slot.
        EXPECT_EQ(Saved(), (Crystals{{"Slot1-0", 2}}));
        ExpectTheMenuFree();
        // Choosing the home tab is one of the ways in which a tutorial can start, so it must not
        // bring this one back.
        Tap("HomeTab");
        RunFrames(2);
        EXPECT_FALSE(Running());
    }
}

TEST_F(MenuTutorialsTest, ABoardThatLacksWhatTheTutorialAsksForEndsItWithTheMenuFree) {
    GameData fullHero = AtLevelTwo({{"Slot1-0", 2}, {"Slot2-0", 2}});
    GameData gift = AtLevelTwo();
    gift.Gifts = {3};                    // The first purchase opens it, and the second crystal is of another level.
    GameData secondHero = AtLevelTwo();  // Whose slots take the board's place of the first hero's.
    secondHero.WeaponMaxIndex = secondHero.WeaponIndex = 1;
    const struct {
        const char* why;
        GameData record;
        // -1 leaves the preference unset, so the first merge opens the unlock popup. The value 30
        // lies past those popups and the merge goes by without one.
        int highestCrystal;
        bool merges;
    } boards[] = {
        {"the first hero's slots are full", fullHero, -1, true},
        {"no two crystals are alike", gift, -1, false},
        {"the merge brings no popup, and then the hero is full", fullHero, 30, true},
        {"the second hero is on show", secondHero, -1, true},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.why);
        RelaunchOnAFreshFolder();
        if (board.highestCrystal > 0) Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, board.highestCrystal);
        BootToMenu(board.record);
        RunSeconds(0.5f);
        ASSERT_TRUE(Running());
        BuyTwice();
        // Without two equal crystals the tutorial has to give up straight after the purchases, so
        // there is nothing to drag.
        if (board.merges) {
            Drag("Cell1", "Cell2");
            if (board.highestCrystal < 0) Tap("Close");
            RunSeconds(1);
        }
        ExpectTheMenuFree();
    }
}

TEST_F(MenuTutorialsTest, AMergeWithoutAPopupGoesOnToTheSlotFromWhereverTheCrystalLies) {
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 30);  // Past every unlock popup.
    BootToMenu(AtLevelTwo());
    RunSeconds(0.5f);
    BuyTwice();
    Drag("Cell2", "Cell1");  // The other way round from the finger.
    RunSeconds(0.5f);
    ASSERT_TRUE(Running());
    // The merged crystal lies where the drag ended, here in the first cell, and the finger has to
    // start from there and not from a fixed place.
    ExpectOn(Shown().from, "Cell1");
    ExpectOn(Shown().to, "Slot1-0");
    Drag("Cell1", "Slot2-0");  // Not the one shown, but as good.
    ExpectTheMenuFree();
}

TEST_F(MenuTutorialsTest, TheFingerFollowsACrystalThatIsMovedBeforeItsDrag) {
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 30);
    BootToMenu(AtLevelTwo());
    RunSeconds(0.5f);
    BuyTwice();
    // Moved to an empty cell, so nothing merges. The pair is now in cells 2 and 6, and the finger
    // has to find it again.
    Drag("Cell1", "Cell6");
    RunFrames(2);
    ExpectOn(Shown().from, "Cell2");
    ExpectOn(Shown().to, "Cell6");
    Drag("Cell2", "Cell6");
    // The merged crystal is moved once more, and the step to the slot has to follow it as well.
    Drag("Cell6", "Cell9");
    RunFrames(2);
    ExpectOn(Shown().from, "Cell9");
    ExpectOn(Shown().to, "Slot1-0");
    TapTheFinger();  // A tap is no drag, and the crystal stays.
    Drag("Cell9", "Slot1-0");
    ExpectTheMenuFree();
}

TEST_F(MenuTutorialsTest, ATutorialBrokenOffByClosingTheGameIsNotShownAgainAndLeavesNothingLocked) {
    BootToMenu(AtLevelTwo());
    RunSeconds(0.5f);
    // One purchase leaves the tutorial halfway, with Play still locked when the game is closed.
    Tap("Buy");
    ASSERT_TRUE(Running());
    Reboot();
    RunSeconds(0.5f);
    ExpectTheMenuFree();
    Tap("Play");
    EXPECT_EQ(State(), GameStateName::GameInProgress);
}

TEST_F(MenuTutorialsTest, OnAnotherTabTheFingerHidesAndTheBoardWaitsAndAStartedRunEndsIt) {
    BootToMenu(AtLevelTwo());
    RunSeconds(0.5f);
    Tap("HandsTab");
    RunFrames(2);
    // The tutorial still runs here but asks for nothing, since its target is on the other tab.
    EXPECT_FALSE(MenuTutorial::Running()->Asks());
    EXPECT_FALSE(Tappable("Play")) << "the hands page's Play is held too";
    Tap("HomeTab");
    RunFrames(2);
    ASSERT_TRUE(Running());
    ExpectOn(Shown().from, "Buy", 120);

    // Switched directly, because Play is locked and cannot be tapped. The run has to end the
    // tutorial for good, so the return to the menu finds it over.
    Game().SwitchState(GameStateName::GameInProgress);
    RunFrames(2);
    EXPECT_FALSE(Running());
    Game().SwitchState(GameStateName::Loadout);
    RunSeconds(0.5f);
    ExpectTheMenuFree();
}

TEST_F(MenuTutorialsTest, AtLevelThreeTheFingerLeadsIntoTheCustomizePopupAndToAColourForTheHandAndOneForTheSleeve) {
    // Marks the board's tutorial as seen, so that the one for colours is next.
    Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
    BootToMenu(AtLevel(3));
    RunSeconds(0.5f);
    ASSERT_TRUE(Running());
    EXPECT_TRUE(PlayIsLocked());
    EXPECT_EQ(FindTapTarget("Buy").state, TapTarget::State::Covered) << "only the customize button can be reached";
    ExpectOn(Shown().from, "Customize");
    EXPECT_TRUE(Shows("Paint your hands!"));

    TapTheFinger();
    RunSeconds(1);
    EXPECT_FALSE(Shows("Paint your hands!"));
    ExpectOn(Shown().from, "Hand Colour 2");
    for (const char* locked : {"Close", "Color2Button", "Hand Colour 1", "Hand Colour 3"})
        EXPECT_FALSE(Tappable(locked)) << locked;
    // What it holds looks held: the other swatches faded in their own colours, the close button out of sight.
    const CustomizeManager& customize = CustomizeManager::Instance();
    for (const Ref<ColorActionInvoker>& swatch : customize.Color1Buttons) {
        // Just the swatch that the finger points at keeps its full strength. The rest have to be
        // faded, and all of them are compared.
        const bool target = swatch->Button() == customize.elementsTutorial.tutorialTargetColor1;
        EXPECT_EQ(swatch->Object().Get<CanvasGroup>()->alpha < 1, !target) << swatch->Object().Name();
    }
    EXPECT_EQ(FindTapTarget("Close").state, TapTarget::State::Hidden);
    TapTheFinger();
    ExpectOn(Shown().from, "Color2Button");
    TapTheFinger();
    RunFrames(2);
    ExpectOn(Shown().from, "Sleeve Colour 4");
    TapTheFinger();
    // The popup stays a moment, saying that it is done, and then closes by itself.
    RunSeconds(0.5f);
    EXPECT_TRUE(CustomizeManager::Instance().popUpOpen);
    EXPECT_TRUE(Shows("Looking good!"));
    // Together with the half second above this outlasts the message, after which the popup has to
    // be closed without a tap.
    RunSeconds(1);
    ExpectTheMenuFree(PreferenceKeys::ColorTutorialShown);
    EXPECT_FALSE(CustomizeManager::Instance().popUpOpen);
    // Opened again by the player, the popup must hold nothing back. The check takes its second
    // branch this time, since the popup is open.
    Tap("Customize");
    RunSeconds(1);
    ExpectTheMenuFree(PreferenceKeys::ColorTutorialShown);
}

TEST_F(MenuTutorialsTest, AColourTutorialBrokenOffInThePopupLeavesItWhole) {
    Prefs::SetInt(PreferenceKeys::TutorialShown, 1);
    BootToMenu(AtLevel(3));
    RunSeconds(0.5f);
    Tap("Customize");
    RunSeconds(1);
    // Stops after the first of the two colours, when the popup still holds its other controls.
    Tap("Hand Colour 2");
    Reboot();
    RunSeconds(0.5f);
    ExpectTheMenuFree(PreferenceKeys::ColorTutorialShown);
    Tap("Customize");
    RunSeconds(1);
    ExpectTheMenuFree(PreferenceKeys::ColorTutorialShown);
}

TEST_F(MenuTutorialsTest, AtThePetLevelTheFingerLeadsToTheFreeChestAndToEquippingItsWeaponWithTheRestHeld) {
    BootAtThePetLevel();
    ASSERT_TRUE(Running());
    // Each selection of Home is a chance to start the tutorial, so repeating it shows that a
    // running one is not doubled.
    for (int again = 0; again < 2; ++again) MenuButtons::Instance().SelectButton(MenuButtons::MenuButton::Home);
    RunFrames(2);
    EXPECT_EQ(FindAll<TutorialHelperPet>().size(), 1u) << "selecting Home again makes no second copy";
    ExpectOn(Shown().from, "PetsTab");
    for (const char* held : {"Play", "HandsTab", "GatesTab"}) EXPECT_FALSE(Tappable(held)) << held;

    TapTheFinger();
    RunFrames(2);
    ExpectOn(Shown().from, "FreeChest");
    // The tabs are held as well, so the chest is the one way on.
    for (const char* held : {"Chest1", "Chest2", "WeaponSocket", "PetsTab", "HomeTab"})
        EXPECT_FALSE(Tappable(held)) << held;
    OpenTheFreeChest();
    // Saved as soon as the chest is open and not at the end of the tutorial. A restart from here
    // on therefore cannot give a second free chest.
    EXPECT_EQ(Prefs::GetInt(PreferenceKeys::PetTutorialShown, -1), 1);
    EXPECT_EQ(ItemsDrawn(), 1);
    const std::string weapon = PetItemEconomy::Instance().tutorialItem;
    EXPECT_TRUE(PetItemStore::Open(weapon));

    ExpectOn(Shown().from, "WeaponSocket");
    TapTheFinger();
    RunSeconds(1);
    // A card is larger than a cell, so the point may lie further from where a tap on it would
    // land.
    ExpectOn(Shown().from, weapon, 100);
    // A tap that has to be refused: the weapon still waits to be chosen.
    Tap("Close");
    RunSeconds(0.5f);
    EXPECT_TRUE(PetItemInventory::Instance->Object().IsActive()) << "the list holds until the weapon's card is open";
    TapTheFinger();
    RunSeconds(1);
    ExpectOn(Shown().from, "Equip");
    TapTheFinger();
    RunSeconds(1);
    const EquippedPetItem worn = PetItemStore::Equipped(PetItemCategory::Weapon);
    EXPECT_TRUE(worn.equipped);
    EXPECT_EQ(worn.fragmentType, weapon);
    ExpectThePetsTabFree();
    // Equipping changes what is worn and draws nothing new.
    EXPECT_EQ(ItemsDrawn(), 1);
}

TEST_F(MenuTutorialsTest, APetTutorialBrokenOffBeforeItsChestComesAgainAndOneBrokenOffAfterItDoesNot) {
    BootAtThePetLevel();
    Tap("PetsTab");
    // The chest is still closed and nothing has been saved, so the tutorial begins again from the
    // tab.
    Reboot();
    RunSeconds(1);
    ASSERT_TRUE(Running());
    ExpectOn(Shown().from, "PetsTab");
    Tap("PetsTab");
    RunFrames(2);
    OpenTheFreeChest();
    // The chest's flag is now saved. The steps for equipping are given up, and the tab has to be
    // free without them.
    Reboot();
    RunSeconds(1);
    EXPECT_FALSE(Running());
    Tap("PetsTab");
    ExpectThePetsTabFree();
}

TEST_F(MenuTutorialsTest, APetsTabThatLacksAStepsControlEndsThePetTutorialWithTheMenuFree) {
    const struct {
        const char* why;
        void (*spoil)();
        // A missing card ends the tutorial as the tab opens. A missing socket matters only after
        // the chest, so in that case the chest has to be opened first.
        bool opensTheChest;
    } tabs[] = {
        {"no card of the chest's weapon", [] { PetItemEconomy::Instance().tutorialItem = "NoSuchWeapon"; }, false},
        {"no weapon socket",
         [] {
             // Leaves no socket in the weapon category. The objects keep their names, so the check
             // at the end can still find them.
             for (const Ref<ItemSocket>& socket : PetSwitchPanel::instance->ItemHolders)
                 socket->category = PetItemCategory::Head;
         },
         true},
    };
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.why);
        RelaunchOnAFreshFolder();
        BootAtThePetLevel();
        ASSERT_TRUE(Running());
        // Done after the boot, because it changes live objects, and before the tab is opened,
        // where the tutorial first looks for them.
        tab.spoil();
        Tap("PetsTab");
        RunFrames(2);
        if (tab.opensTheChest) OpenTheFreeChest();
        ExpectThePetsTabFree();
    }
}

}  // namespace
