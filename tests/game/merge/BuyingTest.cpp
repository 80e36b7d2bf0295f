/*
 * Plays the shop on the home screen: what a crystal costs, which level is sold, and what pays for
 * it. A test prepares a save record, boots to the menu with it, taps, and then compares the coins,
 * the purchase count and the saved board. The level on sale follows from the purchase count, 16
 * purchases to a level, and that sum runs through most of the expected numbers. Videos and the
 * timed offer add waiting, so those tests run the game until an advert or offer appears or goes.
 */
#include "engine/services/local/LocalAdvertising.h"
#include "engine/ui/Button.h"
#include "game/core/currency/SkipItManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"
#include "instruments/Allocations.h"
#include "support/BoardTest.h"

using namespace engine;

namespace {

class BuyingTest : public BoardTest {
protected:
    // The price grows in step with the level: level 3 costs three times the unit price. The unit
    // price is read from the board, so the game must be booted first.
    static int Price(int level) { return Board()._unitChestPrice * level; }

    // Leaves the cells from 1 to count empty and fills the rest up to 12. The level equals the
    // cell number, so no two crystals are twins: a count of 3 gives Cell4 level 4 and so on up to
    // Cell12 level 12.
    static GameData WithFreeCells(int count) {
        Crystals crystals;
        for (int cell = count + 1; cell <= 12; ++cell) crystals.emplace_back(fmt::format("Cell{}", cell), cell);
        return WithCrystals(crystals);
    }

    // A failed assertion in here ends only the helper, not the test that called it.
    void StartVideo(std::string_view button) {
        Tap(button);
        ASSERT_TRUE(RunUntil([] { return Use<LocalAdvertising>().Showing().has_value(); }, 1));
    }

    // Lets the advert run to its end instead of closing it, then gives the reward a few frames to
    // arrive.
    void WatchOut() {
        ASSERT_TRUE(RunUntil([] { return !Use<LocalAdvertising>().Showing(); }, 10));
        RunFrames(3);
    }
};

TEST_F(BuyingTest, TheSixteenthPurchaseCostsTheOldPriceAndRaisesThePlainCells) {
    GameData record = WithCrystals({{"Cell2", 1}, {"Cell3", 5}, {"Slot1-0", 1}}, 1000);
    // The level on sale is the count divided by 16, plus 1. 15 gives level 1; the purchase makes
    // it 16 and so level 2, but is itself still paid at level 1.
    record.TotalPurchasedChest = 15;
    BootToMenu(record);
    EXPECT_TRUE(Shows("15 / 16"));
    Tap("Buy");
    EXPECT_EQ(Data().Coins, 1000 - Price(1));
    // Cell2 rises from 1 to 2, and the new crystal on Cell1 is a 2 as well. Cell3 is already
    // higher, and the level 1 crystal in the slot is left alone.
    EXPECT_EQ(Saved(), (Crystals{{"Cell1", 2}, {"Cell2", 2}, {"Cell3", 5}, {"Slot1-0", 1}}));
    EXPECT_TRUE(Shows("0 / 16") && Shows("Lvl. 2"));
    EXPECT_TRUE(RunUntil([] { return Shows("NEW TIER"); }, 1));

    // The tier-up moves the count from 16 to 32, where level 3 begins, and lifts the crystal on
    // Cell1 with it.
    Board().TierUp();
    EXPECT_EQ(Data().TotalPurchasedChest, 32);
    EXPECT_EQ(LevelOn("Cell1"), 3);
}

TEST_F(BuyingTest, TheNewestHeroLiftsTheShopToAFewLevelsBelowItsSlotsAndTheBoardWithIt) {
    GameData record = WithCrystals({{"Cell2", 2}, {"Cell3", 20}}, 1000);
    record.Level = 31;
    record.WeaponIndex = record.WeaponMaxIndex = 4;
    record.TotalPurchasedChest = 40;
    BootToMenu(record);
    int lowest = std::numeric_limits<int>::max();
    for (const Ref<Slot>& slot : WeaponManager::Instance().FinalWeaponSlots())
        lowest = std::min(lowest, slot->MinLevel);
    const int sold = lowest - Board()._levelsBelowNewestHero;
    // The 40 purchases alone already give level 3 (40 / 16 is 2, plus 1). Only a higher level
    // proves that the hero lifted the shop.
    ASSERT_GT(sold, 3);
    EXPECT_EQ(Board().ChestLevel(), sold);
    // The count is set to where the new level begins: a sold level of 5, for example, would give
    // 64.
    EXPECT_EQ(Data().TotalPurchasedChest, (sold - 1) * 16);
    EXPECT_EQ(Saved(), (Crystals{{"Cell2", sold}, {"Cell3", 20}}));
    EXPECT_TRUE(Shows("0 / 16") && Shows(fmt::format("16 MORE BUYS UNLOCK Lvl. {}", sold + 1)));

    // From there purchases count on as before.
    Tap("Buy");
    EXPECT_EQ(Data().Coins, 1000 - Price(sold));
    EXPECT_TRUE(Shows("1 / 16") && Shows(fmt::format("15 MORE BUYS UNLOCK Lvl. {}", sold + 1)));
}

TEST_F(BuyingTest, TheCaptionIsWrittenOnlyWhenItsCountChanges) {
    BootToMenu(WithCrystals({}, 1000));
    // The first second lets the screen settle, so that allocations made while it comes up stay out
    // of the measured one.
    RunSeconds(1);
    const size_t before = instruments::AllocationCount();
    RunSeconds(1);
    EXPECT_EQ(instruments::AllocationCount(), before) << "a settled home screen";
    Tap("Buy");
    EXPECT_TRUE(Shows("15 MORE BUYS UNLOCK Lvl. 2"));
}

TEST_F(BuyingTest, TheTopTierComesWithoutAPopupAndStays) {
    GameData record = WithCrystals({}, 1'000'000);
    // That is 463 purchases: 463 / 16 is 28, so level 29 is on sale, and the 464th purchase
    // reaches level 30, the highest tier set below.
    record.TotalPurchasedChest = 29 * 16 - 1;
    BootToMenu(record);
    Board()._maxTierLevel = 30;
    Tap("Buy");
    EXPECT_EQ(Data().Coins, 1'000'000 - Price(29));
    EXPECT_TRUE(Shows("0 / 16") && Shows("Lvl. 30"));
    Tap("Buy");
    EXPECT_TRUE(Shows("1 / 16") && Shows("Lvl. 30"));
    EXPECT_FALSE(RunUntil([] { return Shows("NEW TIER"); }, 1));
    EXPECT_EQ(Saved(), (Crystals{{"Cell1", 30}, {"Cell2", 30}}));
}

TEST_F(BuyingTest, GiftsComeFirstThenCoinsThenATicket) {
    GameData record = WithCrystals({}, 30);
    record.Gifts = {7};
    record.SkipIt = 1;
    BootToMenu(record);
    Tap("Buy");
    // The gift of level 7 is handed out first, and it neither costs coins nor counts as a
    // purchase.
    EXPECT_EQ(std::tuple(LevelOn("Cell1"), Data().Coins, Data().TotalPurchasedChest), std::tuple(7, 30, 0));
    Tap("Buy");
    EXPECT_FALSE(Board().GetBuyButton()->interactable) << "a hasty tap must not spend the ticket";
    // The button has locked itself after the coin purchase; the wait outlasts the lock, and the
    // next tap then spends the ticket and no coins.
    RunSeconds(2.1f);
    Tap("Buy");
    EXPECT_EQ(Saved(), (Crystals{{"Cell1", 7}, {"Cell2", 1}, {"Cell3", 1}}));
    EXPECT_EQ(std::tuple(Data().Coins, SkipItManager::Instance().Amount()), std::tuple(30 - Price(1), 0));
}

TEST_F(BuyingTest, AVideoPaysOnlyWhenWatchedOutAndNeverOverwritesACrystal) {
    BootToMenu(WithFreeCells(3));
    RunSeconds(2.1f);
    StartVideo("Buy");
    // Closing the advert early must earn nothing, so Cell1 is still empty, which LevelOn gives as
    // 0.
    Use<LocalAdvertising>().Close();
    RunSeconds(3);
    EXPECT_EQ(LevelOn("Cell1"), 0);

    // In the first round Cell1 is filled during the video, so the reward goes to Cell2. In the
    // second Cell3, the last free cell, is filled, and the reward has to wait among the gifts.
    for (const char* filledMeanwhile : {"Cell1", "Cell3"}) {
        StartVideo("Buy");
        Cell(filledMeanwhile).Hold(Board().GetChest(20));
        WatchOut();
        RunSeconds(3);
        EXPECT_EQ(LevelOn(filledMeanwhile), 20);
    }
    EXPECT_EQ(LevelOn("Cell2"), 1);
    EXPECT_THAT(Data().Gifts, testing::ElementsAre(1));
    EXPECT_FALSE(Board().GetBuyButton()->interactable);
}

TEST_F(BuyingTest, TheOfferBlocksItsCellComesAndGoesAndIsTakenForAVideo) {
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 5);
    // Only Cell1 is free, so the offer has to appear there. The 1000 coins rule out a lack of
    // money as the reason for the locked Buy button.
    GameData record = WithFreeCells(1);
    record.Coins = 1000;
    BootToMenu(record);
    const auto offered = [] { return Board().RvOnSlot(); };
    ASSERT_TRUE(RunUntil(offered, 5.1f));
    Drag("Cell2", "CrystalOffer");
    EXPECT_EQ(LevelOn("Cell1"), 0);
    EXPECT_FALSE(Board().GetBuyButton()->interactable);

    ASSERT_TRUE(RunUntil([&] { return !offered(); }, 10));
    Board().GetRvChest();  // A reward that comes too late.
    EXPECT_EQ(LevelOn("Cell1"), 0);

    ASSERT_TRUE(RunUntil(offered, 5.1f));
    StartVideo("CrystalOffer");
    WatchOut();
    // After the wait the reward must still lie on Cell1, one level either side of 5 at most, and
    // the other eleven crystals must still be there.
    RunSeconds(12);
    EXPECT_THAT(LevelOn("Cell1"), testing::AnyOf(4, 5, 6));
    EXPECT_EQ(Saved().size(), 12u);
}

}  // namespace
