/*
 * Follows pet items from the chest to the pet: drawing and revealing, fragments and levels,
 * wearing through sockets, and the model put on the pet. Most tests boot the whole game, open the
 * pets tab and go through PetItemEconomy, whose cards and sockets keep their state in the store
 * under names built from the item or the slot. A reveal covers the tab until it is closed, so a
 * test must end one before it taps anything else there. PetItemHolderTest needs no booted game: it
 * builds an economy and a slot on plain objects and raises the placing event itself.
 */
#include "engine/Ui.h"
#include "engine/animation/Springs.h"
#include "engine/ui/Text.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/flow/EventManager.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/pets/items/ItemSocket.h"
#include "game/pets/items/PetChest.h"
#include "game/pets/items/PetItemBox.h"
#include "game/pets/items/PetItemEconomy.h"
#include "game/pets/items/PetItemHolder.h"
#include "game/pets/items/PetItemInventory.h"
#include "game/pets/items/PetItemPopUp.h"
#include "game/pets/items/PetItemStore.h"
#include "support/GameTest.h"
#include "support/TextsInSight.h"

using namespace engine;

namespace {

// One name serves as the key of the fragments, the start of the "_level" and "_open" keys, the tap
// target in the inventory and the value a socket stores.
constexpr const char* Sword = "PetStickSword";
constexpr const char* Club = "PetBoneClub";
constexpr const char* Hat = "PetPaperHat";

class PetItemsTest : public GameTest {
protected:
    static PetItemEconomy& Economy() { return PetItemEconomy::Instance(); }
    // The lookup's result is used without a check, so the name must belong to an item that has a
    // card.
    static FragmentSlider& Card(std::string_view item) { return *Economy().GetFragmentSlider(item); }
    static ItemSocket& Socket(PetItemCategory slot) { return *Economy().SocketOf(slot); }
    static int Fragments(std::string_view item) { return Economy().CurrentCount(item); }

    void BootToPets(int gems = 0) {
        GameData record = AtLevel(12);
        record.Diamonds = gems;
        BootToMenu(record);
        // Whatever lies over the menu has to go first, or the tap on the tab would not reach it.
        ClearTheMenu();
        Tap("PetsTab");
    }

    /// Draws an item as often as asked, closing each reveal with two taps.
    void Draw(std::string_view item, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Economy().DrawSelectedItem(item);
            CloseReveal();
        }
    }

    void CloseReveal() {
        // The first tap skips the reveal to its end and the second closes it. One tap would leave
        // the box over the tab.
        for (int tap = 0; tap < 2; ++tap) TapAt(Screen::Size() / 2.0f);
        ASSERT_FALSE(Economy().PetItemBox()->Object().IsActiveSelf());
    }
};

TEST_F(PetItemsTest, AFirstDrawOpensTheItemAndEveryLaterOneAddsAFragment) {
    BootToPets();
    Draw(Sword);
    EXPECT_TRUE(Card(Sword).hasOpen);
    EXPECT_TRUE(Card(Sword).NewItem());
    // The first copy is spent on opening the item, so three draws in all leave 2 fragments.
    EXPECT_EQ(Fragments(Sword), 0);
    Draw(Sword, 2);
    EXPECT_EQ(Fragments(Sword), 2);

    Reboot();
    EXPECT_EQ(Fragments(Sword), 2);
    EXPECT_TRUE(PetItemStore::Open(Sword));
    EXPECT_FALSE(Card(Sword).NewItem()) << "the badge is not stored";
}

TEST_F(PetItemsTest, NoItemKeepsItsFragmentsUnderAKeyThatTheRestOfTheGameUses) {
    BootToMenu(AtLevel(12));
    StartRun();
    // Playing for a while lets the rest of the game write its own keys, so that the check after
    // the reboot has something to collide with.
    RunSeconds(5);
    Reboot();
    std::vector<std::string> names;
    for (const PetItemData& item : Economy()._items) {
        // The bare name holds the fragments, and the two endings hold the level and the opened
        // flag. All three are looked up in both stores.
        for (const char* suffix : {"", "_level", "_open"}) {
            const std::string key = item.itemName + suffix;
            EXPECT_FALSE(SaveStore::Has(key) || Prefs::Has(key)) << key;
        }
        names.push_back(item.itemName);
    }
    // adjacent_find compares neighbours, so equal names must first be brought side by side.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << "an item's name is its fragments' key";
}

TEST_F(PetItemsTest, AChestGivesEachQualityAsOftenAsItsWeight) {
    BootToPets();
    // Each of 400 draws either opens an item or adds one fragment of it.
    constexpr int Draws = 400;
    for (int i = 0; i < Draws; ++i) {
        // The record has no gems, so this draw works without a price.
        Economy().RewardedChest();
        CloseReveal();
    }
    std::array<int, 4> byQuality{};
    for (const PetItemData& item : Economy()._items) {
        // An item drawn three times has 2 fragments and is open, which gives back 2 + 1 = 3 draws.
        byQuality[size_t(item.quality)] += Fragments(item.itemName) + int(PetItemStore::Open(item.itemName));
    }
    // The sum shows that no draw was lost, which the rough margins below would not reveal.
    EXPECT_EQ(byQuality[0] + byQuality[1] + byQuality[2] + byQuality[3], Draws);
    // The first chest's weights are 60, 30, 9 and 1.
    EXPECT_NEAR(byQuality[0], 0.6 * Draws, 35);
    EXPECT_NEAR(byQuality[1], 0.3 * Draws, 30);
    EXPECT_NEAR(byQuality[2], 0.09 * Draws, 18);
    // Just an upper limit: about 4 are expected, and none at all can happen by chance.
    EXPECT_LE(byQuality[3], 16);
}

TEST_F(PetItemsTest, APaidChestTakesItsPriceOnlyForAnItem) {
    BootToPets(400);
    DiamondManager& gems = DiamondManager::Instance();
    // Chests count from 0 here but from 1 in the tap targets, so index 1 is "Chest2".
    const int price = Economy().chestPrices[1];
    Tap("Chest2");
    // The price is taken at the draw itself, before the reveal is closed.
    EXPECT_EQ(gems.Amount(), 400 - price);
    CloseReveal();

    // A quality that no item has: the draw gives nothing, and so costs nothing.
    for (PetQualityData& quality : Economy()._petQualityData) {
        // The two rates are for chests 0 and 1. Chest 1 can now pick nothing but Legendary, and
        // the next step removes the items of that quality.
        quality.spawnRatesByChest = {0, quality.quality == PetItemQuality::Legendary ? 1.0 : 0.0};
    }
    std::erase_if(Economy()._items, [](const PetItemData& item) { return item.quality == PetItemQuality::Legendary; });
    Economy().UseChest(1);
    // Still a single price below 400, the one paid for the first draw.
    EXPECT_EQ(gems.Amount(), 400 - price);
    EXPECT_TRUE(Log::Contains("Item Quality Doesn't exist in spawn Pool"));

    // Too few gems, or a chest that has no weights: no draw at all.
    gems.SpendCurrency(gems.Amount());
    Economy().UseChest(0);
    // Index 2 lies past the two rates set above, which is the missing weight that the log reports.
    Economy().UseChest(2);
    EXPECT_TRUE(Log::Contains("Spawn Rate is Null"));
    EXPECT_FALSE(Economy().PetItemBox()->Object().IsActiveSelf());
}

TEST_F(PetItemsTest, FragmentsPayForLevelsUpToSix) {
    BootToPets();
    Draw(Sword);
    // Leaving level n costs n fragments: at level 5, 9 - 5 leaves 4. At level 6 the bar keeps the
    // 5 of the last step, and even 9 fragments raise nothing.
    const struct {
        int level, fragments;
        int levelAfter, fragmentsAfter;
        const char* bar;
        const char *costBefore, *costAfter;  ///< Under "Upgrade"; empty where the row is hidden.
    } cases[] = {
        {1, 1, 2, 0, "0/2", "1 fragment", "Needs 2 more fragments"},
        {2, 1, 2, 1, "1/2", "Needs 1 more fragment", "Needs 1 more fragment"},  // Too few.
        {5, 9, 6, 4, "4/5", "5 fragments", ""},
        {6, 9, 6, 9, "9/5", "", ""},  // Nothing raises the last level.
    };
    const auto cost = [](const PetItemPopUp& popup) -> std::string {
        const Text& line = *popup._fragmentSlider->_upgradeCostText;
        return line.Object().IsActive() ? line.text : "";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("level {} with {}", c.level, c.fragments));
        PetItemStore::SaveLevel(Sword, c.level);
        // Adds the difference, so the count is exactly the row's. In the third row 1 is left from
        // the second, so 8 are added to make 9.
        Economy().Add(Sword, c.fragments - Fragments(Sword));
        Tap("WeaponSocket");
        // The popup is opened after level and count are set, so it shows this row's values from
        // the start.
        Tap(Sword);
        RunSeconds(0.3f);
        const PetItemPopUp& popup = *FindFirst<PetItemPopUp>();
        // Read before the tap, since upgrading can change whether the button may be pressed again.
        const bool canUpgrade = popup._upgradeButton->interactable;
        EXPECT_EQ(canUpgrade, c.levelAfter > c.level);
        EXPECT_EQ(cost(popup), c.costBefore);
        if (canUpgrade) Tap("Upgrade");
        RunSeconds(0.2f);  // The count goes down to what is left.
        EXPECT_EQ(PetItemStore::Level(Sword), c.levelAfter);
        EXPECT_EQ(Fragments(Sword), c.fragmentsAfter);
        EXPECT_EQ(popup._fragmentSlider->valueTmp->text, c.bar);
        EXPECT_EQ(popup._upgradeText->text, c.levelAfter == MaxItemLevel ? "MAX LEVEL" : "Upgrade");
        EXPECT_EQ(cost(popup), c.costAfter);
        // The first closes the popup and the second the inventory, so the next row starts from the
        // tab again.
        Tap("Close");
        Tap("Close");
    }
}

TEST(PetItemPopUpText, ListsOpenStatsWithTheirGainAndWhatOpensNext) {
    PetItemData item;
    // The last three numbers are the opening level, the base and the gain per level, and a value
    // is base + gain * level. Damage at level 2 is 5 + 2 * 2 = 9%, and Fire Rate at level 6 is
    // 0.25 + 0.5 * 6 = 3.25%.
    item.stats = {{PetStatType::Damage, false, 1, 5, 2},
                  {PetStatType::Income, true, 3, 1, 1},
                  {PetStatType::FireRate, true, 5, 0.25f, 0.5f}};
    // Income opens at level 3, so it is announced at level 2 with its gain. Fire Rate opens at 5
    // and is not mentioned yet.
    EXPECT_EQ(PetItemPopUp::SetupMessageText(item, 2),
              "Damage : 9%  <color=green>(+2%)</color>\n<color=green>Income : NEW (+1%)</color>\n");
    EXPECT_EQ(PetItemPopUp::SetupMessageText(item, 3),
              "Damage : 11%  <color=green>(+2%)</color>\n\nPassives\nIncome : 4%  <color=green>(+1%)</color>\n");
    // At the last level there is no gain to show, so the brackets are gone.
    EXPECT_EQ(PetItemPopUp::SetupMessageText(item, 6), "Damage : 17%\n\nPassives\nIncome : 7%\nFire Rate : 3.25%\n");
}

TEST_F(PetItemsTest, ASocketWearsItsItemAgainAfterARestartAndForgetsWhatCannotBeWorn) {
    BootToPets();
    Draw(Sword);
    Draw(Club);
    Card(Sword).Equip();
    // Both are weapons and a slot holds one item, so putting on the club takes off the sword.
    Card(Club).Equip();
    EXPECT_FALSE(Card(Sword).equipped);
    EXPECT_TRUE(Card(Club).equipped);
    // The level changes while the club is worn, and the socket must have the new one after the
    // restart.
    PetItemStore::SaveLevel(Club, 4);
    Reboot();
    Economy().CheckSockets();
    const EquippedPetItem& worn = Socket(PetItemCategory::Weapon).equippedItem;
    EXPECT_TRUE(worn.equipped);
    EXPECT_EQ(worn.fragmentType, Club);
    EXPECT_EQ(worn.level, 4);
    EXPECT_TRUE(Card(Club).equipped);

    // Taking an item off keeps its name in the record but clears the flag and the level, so the
    // name alone does not mean that it is worn.
    Card(Club).Unequip();
    const auto stored = SaveStore::Load<EquippedPetItem>("Weapon_EquipData");
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->equipped);
    EXPECT_EQ(stored->fragmentType, Club);
    EXPECT_EQ(stored->level, 0);

    // A name that no card or model answers to, and a record of the wrong kind, are worn as nothing.
    SaveStore::Save("Weapon_EquipData", EquippedPetItem{.equipped = true, .fragmentType = "PetLostSword", .level = 2});
    // A plain number stands where a record belongs, and the next line stores a text where a level
    // belongs. Such a level reads as 1.
    SaveStore::Save("Head_EquipData", 7);
    SaveStore::Save(std::string(Hat) + "_level", std::string("six"));
    Reboot();
    Economy().CheckSockets();
    EXPECT_FALSE(Socket(PetItemCategory::Weapon).equippedItem.equipped);
    EXPECT_FALSE(Socket(PetItemCategory::Head).equippedItem.equipped);
    EXPECT_TRUE(Log::Contains("PetLostSword, which has no card, entry or model"));
    EXPECT_EQ(PetItemStore::Level(Hat), 1);
}

TEST_F(PetItemsTest, TakingAnItemOffClearsItsBordersInTheOpenInventory) {
    BootToPets();
    Draw(Hat);
    Tap("HeadSocket");
    Tap(Hat);
    Tap("Equip");
    FragmentSlider& card = Card(Hat);
    EXPECT_TRUE(card.equippedBorder->Object().IsActiveSelf());
    EXPECT_EQ(Socket(PetItemCategory::Head).equippedItem.fragmentType, Hat);
    // The card is tapped again to reach the popup, whose button now takes the item off.
    Tap(Hat);
    Tap("Unequip");
    EXPECT_FALSE(card.equippedBorder->Object().IsActiveSelf());
    EXPECT_FALSE(card.equippedBorder2->Object().IsActiveSelf());
    EXPECT_EQ(PetItemInventory::Instance->itemsCount->text, "1/8 found");
}

TEST_F(PetItemsTest, AnOpenedItemCountsAtItsStoredLevelWornOrNot) {
    // Stored before the boot and without a draw, so the card can know its state from the store
    // alone.
    SaveStore::Save(std::string(Sword) + "_open", true);
    SaveStore::Save(std::string(Sword) + "_level", 4);
    BootToPets();
    FragmentSlider& card = Card(Sword);
    card.LoadOpenStatus();
    EXPECT_EQ(card.currentLevel, 4);
    // The cost follows the level, 4 fragments at level 4, although the item was never put on.
    EXPECT_EQ(card.requiredFragmentCount, 4);
}

TEST_F(PetItemsTest, TheRevealSkipsAtTheFirstTapAndClosesAtTheNext) {
    BootToPets();
    PetItemBox& box = *Economy().PetItemBox();
    PetChest& chest = *Economy().PetChests()[0];
    // Taken before the first draw, while nothing moves. Both reveals below must end at this point
    // plus the flight height.
    const Vec3 start = box.exitPoint->LocalPosition();
    const auto arrived = start + Vec3(0, PetItemBox::FlightHeight, 0);

    // Left alone, the chest is open and the card in place a second and a half after the draw.
    // The prize is named only once the card stands out of the chest.
    const auto named = [&] { return box.qualityText->Object().IsActive() && box.itemNameText->Object().IsActive(); };
    Economy().DrawSelectedItem(Sword);
    // The scale at the start of a reveal, kept to show that a second draw begins from the same
    // size.
    const Vec3 scale = box.itemParent->LocalScale();
    RunSeconds(0.3f);
    EXPECT_FALSE(named()) << "the chest is still shut";
    RunSeconds(0.9f);
    EXPECT_FALSE(named()) << "the card is still on its way out";
    // The waits add up to 0.3 + 0.9 + 0.4 = 1.6 seconds, just past the end of the reveal.
    RunSeconds(0.4f);
    EXPECT_TRUE(named());
    EXPECT_THAT(box.itemParent->LocalPosition(), IsNear(arrived));
    EXPECT_NEAR(chest.head->LocalAngles().x, PetChest::LidDegrees, 0.5f);
    // The reveal has run to its end, so there is nothing to skip and one tap closes it.
    TapAt(Screen::Size() / 2.0f);
    EXPECT_FALSE(box.Object().IsActiveSelf());
    EXPECT_FALSE(chest.Object().IsActiveSelf());
    EXPECT_TRUE(box.petsSection->IsActiveSelf());
    EXPECT_TRUE(chest.tabBar->IsActiveSelf());

    // A tap in the first second skips both to their end, and a draw over a reveal starts it afresh.
    Economy().DrawSelectedItem(Club);
    // At 1.2 seconds the card is on its way, so the next draw interrupts it in mid-flight.
    RunSeconds(1.2f);
    Economy().DrawSelectedItem(Sword);
    EXPECT_THAT(box.itemParent->LocalScale(), IsNear(scale));
    RunSeconds(0.3f);
    EXPECT_FALSE(box.petsSection->IsActiveSelf());
    EXPECT_FALSE(named()) << "a draw over a reveal hides the last prize's name";
    TapAt(Screen::Size() / 2.0f);
    EXPECT_TRUE(named());
    // If the new draw had taken its start from where the card hung, the card would end higher than
    // this.
    EXPECT_THAT(box.itemParent->LocalPosition(), IsNear(arrived));
    EXPECT_THAT(box.itemParent->LocalScale(), IsNear(scale));
    EXPECT_NEAR(chest.head->LocalAngles().x, PetChest::LidDegrees, 0.5f);
    // The tap that skips must not close the box as well, or the prize would never be seen.
    EXPECT_TRUE(box.Object().IsActiveSelf());
    EXPECT_FALSE(box.firstDrawIcon->Object().IsActiveSelf()) << "the sword was drawn before";
    TapAt(Screen::Size() / 2.0f);
    EXPECT_FALSE(box.Object().IsActiveSelf());
    EXPECT_FALSE(chest.Object().IsActiveSelf());
}

TEST_F(PetItemsTest, TheItemKeysRunThroughTheirCardsOnlyWithTheDevelopersKeys) {
    BootToPets();
    for (const char* item : {Sword, "PetPeaShooter"}) Draw(item);
    for (int press = 0; press < 9; ++press) {
        // Each press goes down for some frames and up for some, so the game sees nine separate
        // presses and not one long hold.
        Input::FeedKey(Key::G, true);
        RunFrames();
        Input::FeedKey(Key::G, false);
        RunFrames();
    }
    EXPECT_EQ(Economy()._indexG, 0) << "letters do not reach a phone's game";
    Input::SetDevKeys(true);
    std::vector<std::string> worn;
    for (int press = 0; press < 9; ++press) {
        Input::FeedKey(Key::G, true);
        RunFrames();
        Input::FeedKey(Key::G, false);
        RunFrames();
        // The socket is read after each press, so the list gives the order in which the cards were
        // put on.
        worn.push_back(Socket(PetItemCategory::Weapon).equippedItem.fragmentType);
    }
    // The switch sits on Input and not on the fixture, so it is turned off again here.
    Input::SetDevKeys(false);
    EXPECT_EQ(worn[0], Sword);
    EXPECT_EQ(worn[1], "PetPeaShooter");
    EXPECT_EQ(worn[8], Sword) << "the ninth press starts the round again";
    // The counter itself goes on to 9 even though the cards have started over.
    EXPECT_EQ(Economy()._indexG, 9);
}

/// The crossings among the texts of one screen, leaving out those of what it covers.
std::vector<std::string> CrossingWithin(const SceneObject& screen) {
    std::vector<std::string> own;
    for (const Ref<Text>& text : screen.GetAllInChildren<Text>()) own.push_back(text->text);
    // Texts are matched by their wording, so a covered text that reads the same as one of the
    // screen's own counts as its own.
    const auto isOwn = [&](std::string_view text) { return std::ranges::find(own, text) != own.end(); };
    std::vector<std::string> crossing;
    for (const std::string& pair : texts_in_sight::Crossing()) {
        // A pair comes as "first / second", and the 3 below is the length of the separator. Both
        // sides must belong to the screen for the pair to count.
        const size_t cut = pair.find(" / ");
        if (isOwn(pair.substr(0, cut)) && isOwn(pair.substr(cut + 3))) crossing.push_back(pair);
    }
    return crossing;
}

TEST_F(PetItemsTest, TheItemScreensReadAtEverySize) {
    BootToPets();
    Draw(Sword);
    Draw(Club);
    // A 9:16 phone, a taller one and a 3:4 tablet, so both narrow and wide layouts are tried.
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        RunSeconds(0.5f);
        EXPECT_THAT(texts_in_sight::Crossing(), testing::IsEmpty()) << "the tab";
        Tap("WeaponSocket");
        // Texts of the tab behind may still be in sight, so crossings are limited to the
        // inventory's own.
        EXPECT_THAT(CrossingWithin(PetItemInventory::Instance->Object()), testing::IsEmpty()) << "the inventory";
        Tap(Club);
        RunSeconds(0.5f);
        EXPECT_THAT(CrossingWithin(FindFirst<PetItemPopUp>()->Object()), testing::IsEmpty()) << "the item popup";
        for (const auto& shown : texts_in_sight::All()) {
            // Checks the width alone: a text may not run past the left or right edge of the
            // screen.
            EXPECT_GE(shown.box.min.x, 0) << shown.text;
            EXPECT_LE(shown.box.max.x, size.x) << shown.text;
        }
        Tap("Close");
        Tap("Close");
    }
}

/// A pet's slot on a plain object, with the economy that the game would hold.
class PetItemHolderTest : public EngineTest {
protected:
    PetItemHolderTest() {
        PetItemEconomy& economy = CreateObject("Economy").Add<PetItemEconomy>();
        // "Cap" has a model and "Ghost" has none, which gives the holder both cases to handle.
        economy._items = {
            {.itemName = "Cap", .model = Template("Cap", [](SceneObject&) {}), .category = PetItemCategory::Head},
            {.itemName = "Ghost", .category = PetItemCategory::Head}};
        economy._emptyUpgrade = Template("Empty", [](SceneObject&) {});
        economy._defaultColor = Template("Default", [](SceneObject&) {});
        SceneObject& pet = CreateObject("Pet");
        holder = pet.Add<PetItemHolder>();
        // The parent stands one unit above the pet, so a model placed on the pet itself would be
        // told apart.
        holder->parent = pet.AddChild("Top").SetLocalPosition({0, 1, 0});
        // Lets the new components start before a test raises its first event.
        RunFrames();
    }

    std::vector<std::string> Worn() const {
        std::vector<std::string> names;
        // The names end in "(Clone)", which shows that a copy of the template was put on and not
        // the template itself.
        for (const Ref<SceneObject>& model : holder->currentUpgrades) names.push_back(model->Name());
        return names;
    }

    Ref<PetItemHolder> holder;
};

TEST_F(PetItemHolderTest, PutsOnTheModelOfEachAnnouncementForItsSlot) {
    holder->slot = PetItemCategory::Head;
    EventManager::OnItemPlaced.Raise(PetItemCategory::Head, "Cap");
    RunFrames();
    // Must hold before the next line, which reads the first model.
    ASSERT_THAT(Worn(), testing::ElementsAre("Cap(Clone)"));
    EXPECT_THAT(holder->currentUpgrades[0]->Position(), IsNear({0, 1, 0}));
    EventManager::OnItemPlaced.Raise(PetItemCategory::Weapon, "Cap");
    EXPECT_THAT(Worn(), testing::ElementsAre("Cap(Clone)")) << "another slot's";
    EventManager::OnItemPlaced.Raise(PetItemCategory::Head, "");
    // An empty name means that the slot was cleared. The head then gets the empty model, while the
    // skin slot below gets the default colour.
    EXPECT_THAT(Worn(), testing::ElementsAre("Empty(Clone)"));
    EventManager::OnItemPlaced.Raise(PetItemCategory::Head, "Ghost");
    EXPECT_THAT(Worn(), testing::IsEmpty()) << "an item without a model puts nothing on";

    holder->slot = PetItemCategory::Skin;
    EventManager::OnItemPlaced.Raise(PetItemCategory::Skin, "");
    EXPECT_THAT(Worn(), testing::ElementsAre("Default(Clone)"));
    // A disabled holder ignores the event and also keeps the model that it has on.
    holder->SetEnabled(false);
    EventManager::OnItemPlaced.Raise(PetItemCategory::Skin, "Cap");
    EXPECT_THAT(Worn(), testing::ElementsAre("Default(Clone)")) << "a disabled holder";
}

TEST_F(EngineTest, ASpringSwingsBackToWhereItsObjectStood) {
    SceneObject& chest = CreateObject("Chest").SetLocalPosition({1, 2, 3});
    auto& spring = chest.Add<TransformSpring>();
    RunFrames();
    // A push in speed and not in position, so the object has to travel before it can swing back.
    spring.AddPositionVelocity({0, 4, 0});
    spring.AddScaleVelocity({1, 3, 1});
    RunFrames(6);
    // Checked while it is still moving: both position and scale must have left their rest values,
    // or the return below would prove nothing.
    EXPECT_GT(chest.LocalPosition().y, 2.05f);
    EXPECT_GT(chest.LocalScale().y, 1.05f);
    RunSeconds(3);
    EXPECT_TRUE(spring.IsSettled());
    // The rest point is where the object stood when the spring started, not the origin.
    EXPECT_THAT(chest.LocalPosition(), IsNear({1, 2, 3}));
    EXPECT_THAT(chest.LocalScale(), IsNear({1, 1, 1}));
}

}  // namespace
