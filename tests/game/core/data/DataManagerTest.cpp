/*
 * Follows the player's record from the save store into DataManager, through changes made by the
 * game, and back. A test usually saves a record first and then calls Data(), which loads,
 * migrates, repairs and pads it; Relaunch drops what is in memory, so that what follows comes from
 * disk. Other tests change balances, gifts, board cells and city buildings through the managers
 * and check the record, the level's own counters and the labels on screen.
 */
#include "game/core/data/DataManager.h"

#include <fstream>

#include "game/city/ObjectsDatabaseSO.h"
#include "game/core/currency/DiamondManager.h"
#include "game/core/currency/ScoreManager.h"
#include "game/core/currency/SkipItManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/pets/PetManager.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/player/Player.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using DataManagerTest = GameTest;

// Reads the store and not DataManager's memory, so it shows what was really written. A record must
// have been saved, or value() throws.
GameData Saved() {
    return SaveStore::Load<GameData>(DataManager::RecordKey).value();
}

TEST_F(DataManagerTest, OlderVersionsAreMigrated) {
    // Version 4 is current and keeps its values. Older ones have their chests recounted, and the
    // results fit 16 for each full 32: 47 holds one, 64 holds two and 31 none. Only version 1 also
    // loses its coins.
    const struct {
        int version, chestsBefore, chests, coins;
    } cases[] = {{1, 47, 16, 0}, {2, 47, 16, 90}, {3, 64, 32, 90}, {0, 31, 0, 90}, {4, 47, 47, 90}};
    for (const auto& each : cases) {
        GameData record;
        record.Version = each.version;
        record.TotalPurchasedChest = each.chestsBefore;
        record.Coins = record.TotalGainedCoins = 90;
        SaveStore::Save(DataManager::RecordKey, record);
        Relaunch();

        // The migrated record is in memory only until it is saved, so this comes before the store
        // is read.
        Data().SaveData();
        EXPECT_EQ(Saved().Version, 4);
        EXPECT_EQ(Saved().TotalPurchasedChest, each.chests) << each.version;
        EXPECT_EQ(Saved().Coins, each.coins) << each.version;
        EXPECT_EQ(Saved().TotalGainedCoins, each.coins) << each.version;
    }
}

TEST_F(DataManagerTest, WhatARecordLacksIsFilledIn) {
    GameData record = AtLevel(0);
    record.PetsUpgradeIndexes = {2};
    SaveStore::Save(DataManager::RecordKey, record);

    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Data().VoxelObject.Count(), 18);
    // The 2 that was there stays in its place and zeros are added up to eight pets.
    EXPECT_THAT(Data().PetsUpgradeIndexes, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(DataManagerTest, ARecordThatTheGameCannotHaveWrittenIsSetAsideAndTheBackupLoaded) {
    const std::filesystem::path file = dataFolder.Path() / "save.json";
    // In turn: a text, a fraction, a null, one more than an int can hold, a negative level and one
    // that is too high. Each has to be refused as a whole record, not rounded or clamped.
    const char* edits[] = {R"("eight")", "8.7", "null", "2147483648", "-8", "200000"};
    for (const char* edit : edits) {
        // Clears what the last round left, so that the damaged file is again numbered 1 and no old
        // backup can be loaded.
        for (const char* name : {"save.json", "save.json.bak", "save.json.damaged-1"})
            std::filesystem::remove(dataFolder.Path() / name);
        Relaunch();
        SaveStore::Save(DataManager::RecordKey, AtLevel(7));
        // The second save turns the first into the backup, so save.json has level 8 and
        // save.json.bak level 7.
        SaveStore::Save(DataManager::RecordKey, AtLevel(8));
        std::string text = *ReadFile(file);
        // The 10 is the length of the text that is replaced, quotes and space included, so this
        // relies on the way the store lays out its JSON.
        text.replace(text.find(R"("Level": 8)"), 10, fmt::format(R"("Level": {})", edit));
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the relaunch.
        std::ofstream(file) << text;
        Relaunch();

        EXPECT_EQ(Data().Level, 7) << edit;
        EXPECT_EQ(ReadFile(dataFolder.Path() / "save.json.damaged-1"), text) << edit;
        // Saved twice, because a save also renews the backup: after two of them both files come
        // from the loaded record.
        Data().SaveData();
        Data().SaveData();
        EXPECT_EQ(SaveStore::Load<GameData>(DataManager::RecordKey)->Level, 7);
        Relaunch();
        EXPECT_EQ(Data().Level, 7) << edit;
    }
}

TEST_F(DataManagerTest, ABalanceThatAnIntHoldsIsKeptAndStopsGrowingAtItsTop) {
    constexpr int Top = std::numeric_limits<int>::max();
    GameData record;
    // Large but still an int, only 147,483,646 below the top, so it must not be mistaken for
    // damage.
    record.Coins = 2'000'000'001;
    record.Diamonds = Top - 1;
    BootToMenu(record);
    EXPECT_EQ(Data().Coins, 2'000'000'001);
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "save.json.damaged-1"));

    // The first round brings the balances to their top and the second adds to a full one, where a
    // plain sum would overflow.
    for (int i = 0; i < 2; ++i) {
        Data().AddCoins(Top, false);
        ScoreManager::Instance().AddCoins(Top, false);
        DiamondManager::Instance().AddCurrency(Top);
    }
    EXPECT_EQ(Data().Coins, Top);
    EXPECT_EQ(Game().Player->GainedCoinOnLevel, Top);
    EXPECT_EQ(ScoreManager::Instance().CurrentLevelCoin(), Top);
    EXPECT_EQ(Data().Diamonds, Top);
    EXPECT_EQ(DiamondManager::Instance().CurrentLevelAmount(), Top);
}

TEST_F(DataManagerTest, ANewPlayerHasAHeadquartersAndRoomForBossDamage) {
    Boot();
    EXPECT_EQ(Data().SpawnedSquareCount, 4);
    ASSERT_EQ(Data().PlacementData.Count(), 1);
    EXPECT_EQ(Data().PlacementData[0].BuildingName, "Headquarter(Clone)");
    EXPECT_EQ(Data().VoxelObject.Count(), 18);
}

TEST_F(DataManagerTest, ACityStartedOverHasItsHeadquartersAndOneBuildersHutToPlace) {
    Boot();
    DataManager& data = Data();
    // The counts say how many of each kind can be placed; clearing the city has to rewrite them in
    // this shared database.
    const auto kinds = std::make_shared<ObjectsDatabaseSO>();
    kinds->objectsData = {{.BuildingType = BuildingType::GoldMine, .Count = 3},
                          {.BuildingType = BuildingType::BuildersHut, .Count = 0},
                          {.BuildingType = BuildingType::DiamondMine, .Count = 2}};
    data.IdleDataBase = kinds;
    data.SpawnedSquareCount = 9;
    // Joins the headquarters that a new record already has, which makes two.
    data.SavePlacementData({{{1, 0, 4}}, BuildingType::GoldMine, ThemeType::NormalCity, 2, "GoldMine(Clone)"});
    ASSERT_EQ(data.PlacementData.Count(), 2);

    data.ClearPrefabData();
    EXPECT_EQ(data.SpawnedSquareCount, 4);
    ASSERT_EQ(data.PlacementData.Count(), 1);
    EXPECT_EQ(data.PlacementData[0].BuildingType, BuildingType::Headquarter);
    EXPECT_EQ(data.PlacementData[0].occupiedPositions, data.HeadquarterInitialPos);
    // Unlike a new record's, this takes the diamond mines too.
    std::vector<int> counts;
    for (const ObjectData& kind : kinds->objectsData) counts.push_back(kind.Count);
    EXPECT_THAT(counts, ElementsAre(0, 1, 0));
}

TEST_F(DataManagerTest, ProgressAndBoughtCharactersSurvivePausingAndBeingKilled) {
    Data().Level = 9;
    Data().HeroExperience = 12.5f;
    Data().GridData = {{"cell", 3, 1, 3}};
    Data().CardProperties = {{CardTierType::Epic, CardEffectType::Range, "EpicRange", 2, 1}};
    Data().UnlockSkin("stripes");
    Data().UnlockPlayer("Pip");
    const GameData before = Data().Record();
    // Pausing is what saves here. The level set to 10 afterwards is in memory only, so it must be
    // gone after the relaunch.
    runtime->SetPaused(true);

    Data().Level = 10;
    runtime->SetPaused(false);  // Resuming does not save.
    Relaunch();
    Data().VoxelObject.clear();  // Loading pads it.
    EXPECT_EQ(Data().Record(), before);
    EXPECT_TRUE(Data().CheckPlayer("Pip"));
}

TEST_F(DataManagerTest, ACellHasOneRecordAtMost) {
    auto& cell = CreateObject().Add<GridPart>();
    cell.ID = "cell";
    cell.SetChest(CreateObject().SetActive(false).Add<Chest>());
    // The cell already has a record with a wrong level, which saving must replace and not add to.
    Data().GridData = {{"other"}, {"cell", 99}};
    Data().SaveGridPart(cell);
    EXPECT_THAT(Data().GridData, ElementsAre(GridData{"other"}, cell.Record()));
    Data().RemoveGridPart(cell);
    // Removing a cell that has no record any more does nothing, and the other cell stays.
    Data().RemoveGridPart(cell);
    EXPECT_THAT(Data().GridData, ElementsAre(GridData{"other"}));
}

TEST_F(DataManagerTest, ASurpriseGiftIsNeverBelowWhatCanBeBought) {
    for (int i = 0; i < 20; ++i) Data().AddGift(0);
    EXPECT_THAT(Data().Gifts, testing::Each(1));

    // The ones from above have to go, or the smallest gift below would be 1 whatever is drawn.
    Data().Gifts.clear();
    Prefs::SetInt(PreferenceKeys::HighestCrystalIndex, 4);
    for (int i = 0; i < 60; ++i) Data().AddGift(0);
    EXPECT_EQ(std::ranges::min(Data().Gifts), 1);
    // With the index at 4 the gifts range from 1 to 3. If the three are equally likely, the chance
    // that sixty draws miss a given one is (2/3)^60, so both ends can be expected.
    EXPECT_EQ(std::ranges::max(Data().Gifts), 3);
}

TEST_F(DataManagerTest, PetsComeEveryFiftyLevels) {
    // The values fit (level - 1) / 50 in whole numbers, held at 6: level 50 gives 0, 51 gives 1,
    // 301 gives 6, and 999 would give 19.
    for (const auto& [level, pet] : {std::pair{1, 0}, {50, 0}, {51, 1}, {301, 6}, {999, 6}}) {
        Data().Level = level;
        EXPECT_EQ(Data().PetMaxIndex(), pet) << level;
    }
}

TEST_F(DataManagerTest, CoinsGrowWithThePetsIncomeAndRoundHalvesToEven) {
    BootToMenu();
    // Only the last value, 50 percent, concerns coins; the 300 in front would show at once if the
    // wrong one were used.
    PetManager::Instance().buffValues = {300, 0, 0, 50};
    for (const int amount : {5, 3}) {  // 7.5 and 4.5.
        Data().AddCoins(amount, true);
        ScoreManager::Instance().AddCoins(amount, true);
    }
    // 7.5 becomes 8 and 4.5 becomes 4. Rounding halves up would give 13 and cutting them off 11.
    EXPECT_EQ(Data().Coins, 12);
    EXPECT_EQ(Game().Player->GainedCoinOnLevel, 12);
    EXPECT_EQ(ScoreManager::Instance().CurrentLevelCoin(), 12);

    ScoreManager::Instance().AddCoins(ScoreManager::OneHuman, false);
    // OneHuman stands for the game's amount per human and is not itself the number of coins added.
    EXPECT_EQ(ScoreManager::Instance().CurrentLevelCoin(), 12 + Game().HumanMoneyAmount);
    Data().RemoveCoins(100);
    // Taking 100 from 12 stops at zero and does not leave a debt.
    EXPECT_EQ(Data().Coins, 0);
}

TEST_F(DataManagerTest, GemsAndTicketsAreShownAndSavedAtEveryChange) {
    GameData record;
    record.Diamonds = 740;
    BootToMenu(record);

    SkipItManager::Instance().AddCurrency(2);
    DiamondManager::Instance().SpendCurrency(3);
    RunFrames(2);
    EXPECT_EQ(Saved().Diamonds, 737);
    EXPECT_EQ(Saved().SkipIt, 2);
    // The level's own count may be negative, while the balance went from 740 to 737. Its label is
    // gone again after about a second.
    EXPECT_EQ(DiamondManager::Instance().CurrentLevelAmount(), -3);
    EXPECT_TRUE(Shows("737"));
    EXPECT_TRUE(Shows("-3"));
    RunSeconds(1.1f);
    EXPECT_FALSE(Shows("-3"));
}

TEST_F(DataManagerTest, AThrownGemIsCountedWhenItLands) {
    BootToMenu();
    DiamondManager::Instance().GeneratDiamond({0, 1, 50});
    RunSeconds(0.4f);
    // The gem is still in the air, so nothing is counted yet; 0.2 seconds later it has landed and
    // the record is already saved.
    EXPECT_EQ(Data().Diamonds, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(Saved().Diamonds, 1);
    EXPECT_THAT(FindFirst<Gem>()->Position(), IsNear({0, 1, 47.75f}, 0.75f));
}

}  // namespace
