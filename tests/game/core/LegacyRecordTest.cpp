/*
 * Checks how a player record in KV.dat is read, written, migrated and repaired. Bytes from the
 * fixture, or an edited and encoded object graph, are put in the data folder and then read in one
 * of two ways: SaveLoadManager gives the record as stored, while DataManager takes it in, migrates
 * it and mends it. DataManager reads when it is first asked for, so a test must install its bytes
 * before that.
 */
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/RecordRepair.h"
#include "game/core/data/SaveLoadManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class LegacyRecordTest : public EngineTest {
protected:
    std::filesystem::path File() const { return dataFolder.Path() / "GD/KV.dat"; }

    // A failed ASSERT leaves only this helper, not the test that called it, so the test would run
    // on without its bytes.
    void Install(std::string_view bytes) {
        std::filesystem::create_directories(File().parent_path());
        ASSERT_TRUE(WriteFileDurably(File(), bytes));
    }

    static nrbf::Object FixtureObject() { return std::get<nrbf::Object>(*nrbf::Decode(*ReadFile(Fixture("KV.dat")))); }

    // The name must belong to a member, since the result of the search is dereferenced as it is.
    // The reference points into the members, so adding or erasing members afterwards may leave it
    // dangling.
    static nrbf::Value& Member(nrbf::Object& object, std::string_view name) {
        return std::ranges::find(object.members, name, &nrbf::Member::name)->value;
    }

    // Must agree field by field with what KV.dat in the fixtures holds, because the first test
    // compares the two as JSON. Version 3 is one that DataManager still migrates, so the 47 chests
    // here are what the file says and not what the game ends up with.
    static GameData FixtureRecord() {
        GameData record{{.Level = 12,
                         .Coins = 3456,
                         .TotalGainedCoins = 7890,
                         .SkipIt = 2,
                         .Diamonds = 44,
                         .CurrentRankType = Ranks::Silver,
                         .Gifts = {2, 3},
                         .GridData = {{"cell-a", 3, 1, 3}, {"cell-b", 5, 2, 4}},
                         .TotalPurchasedChest = 47,
                         .HeroExperience = 37.5f,
                         .WeaponIndex = 1,
                         .WeaponMaxIndex = 2,
                         .BossIndex = 1,
                         .VoxelObject = {{{4, 8, 15}}, {}},
                         .PetsUpgradeIndexes = {1, 0},
                         .PetsMaxUpgradeIndexes = {2, 0},
                         .UnlockedSkins = {"skin-a"},
                         .SpawnedSquareCount = 5,
                         .CardProperties = {{CardTierType(1), CardEffectType(2), "card-a", 3, 1}}}};
        record.PlacementData = {
            {{{-1, 0, 2}, {0, 0, 2}}, BuildingType::Headquarter, ThemeType::NormalCity, 2, "Headquarter(Clone)"}};
        record.Version = 3;
        return record;
    }
};

TEST_F(LegacyRecordTest, ReadsAnotherWritersFileAndItsOwn) {
    Install(*ReadFile(Fixture("KV.dat")));
    const std::optional<GameData> loaded = SaveLoadManager::Load<GameData>("KV.dat");
    ASSERT_TRUE(loaded);
    const GameData expected = FixtureRecord();
    EXPECT_EQ(ToJson(*loaded), ToJson(expected));

    SaveLoadManager::DeleteSaveFolder();
    EXPECT_FALSE(SaveLoadManager::Load<GameData>("KV.dat"));
    // The folder was deleted just above, so saving has to make it again.
    ASSERT_TRUE(SaveLoadManager::Save(expected, "KV.dat"));
    EXPECT_EQ(SaveLoadManager::Load<GameData>("KV.dat"), expected);
    SaveLoadManager::DeleteSave("KV.dat");
    EXPECT_FALSE(SaveLoadManager::Load<GameData>("KV.dat"));
}

TEST_F(LegacyRecordTest, TakesTheWaysInWhichOtherFilesDiffer) {
    nrbf::Object root = FixtureObject();
    root.type.library = "Another, Version=9";
    std::erase_if(root.members, [](const nrbf::Member& member) { return member.name == "Diamonds"; });
    // A member that the record does not know, holding a byte that is not valid UTF-8; neither may
    // stop the rest from loading.
    root.members.push_back({"Unknown", std::string("\xFF")});
    Member(root, "GridData") = {};
    // The list still counts two gifts, as in the fixture, so the two zeros are spare room in its
    // array and only 6 and 7 are read.
    Member(std::get<nrbf::Object>(Member(root, "Gifts")), "_items") = nrbf::IntArray{6, 7, 0, 0};
    Install(nrbf::Encode(root));

    const GameData loaded = SaveLoadManager::Load<GameData>("KV.dat").value();
    EXPECT_EQ(loaded.Coins, 3456);
    EXPECT_EQ(loaded.Diamonds, 0);
    EXPECT_TRUE(loaded.GridData.empty());
    EXPECT_THAT(loaded.Gifts, testing::ElementsAre(6, 7));
}

TEST_F(LegacyRecordTest, IsMigratedOnceAndThenGivesWayToTheSaveStore) {
    Install(*ReadFile(Fixture("KV.dat")));
    // The file says 47 chests, and the migration from version 3 makes them 16.
    EXPECT_EQ(DataManager::Instance().TotalPurchasedChest, 16);
    DataManager::Instance().Coins = 1;
    DataManager::Instance().SaveData();

    Relaunch();
    // If KV.dat were read again after the relaunch, the coins would be back at the fixture's 3456.
    EXPECT_EQ(DataManager::Instance().Coins, 1);
    EXPECT_EQ(DataManager::Instance().TotalPurchasedChest, 16);
    EXPECT_EQ(ReadFile(File()), ReadFile(Fixture("KV.dat")));
}

TEST_F(LegacyRecordTest, AnUnusableFileGivesAFreshRecordAndIsLeftAlone) {
    nrbf::Object stranger = FixtureObject();
    stranger.type.name = "Some.Other.Class";
    for (const std::string& bytes : {ReadFile(Fixture("KV.dat"))->substr(0, 3000), nrbf::Encode(stranger)}) {
        // The relaunch comes before the bytes are installed, so that the DataManager asked for
        // below is a new one that finds them. The fixture has level 12, so level 1 shows that
        // nothing was taken from either the cut file or the foreign class.
        Relaunch();
        Install(bytes);
        EXPECT_EQ(DataManager::Instance().Level, 1);
        EXPECT_EQ(ReadFile(File()), bytes);
    }
}

TEST_F(LegacyRecordTest, ValuesOutOfRangeAreBroughtBackAndSoundOnesKept) {
    GameData record = FixtureRecord();
    // A sound record must pass through the repair without any change, or players would lose
    // progress at loading.
    RepairRecord(record, 8);
    EXPECT_EQ(record, FixtureRecord());

    record.Level = -4;
    record.WeaponIndex = 99;
    record.BossIndex = -1;
    record.Gifts = {-2, 3, 5000};
    record.GridData = {{"a", 900, 900, 900}, {"a", 1, 0, 1}, {"", 1, 0, 1}, {"b", 0, 0, 0}};
    record.CardProperties[0].CardEffectType = CardEffectType(77);
    record.PetsUpgradeIndexes = {2147483647, -3, 2};
    record.PetsMaxUpgradeIndexes = {100000, 3};
    // Written as KV.dat with no other save present, so the damaged values reach DataManager by way
    // of loading.
    SaveLoadManager::Save(record, "KV.dat");

    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.WeaponIndex, data.WeaponMaxIndex);
    EXPECT_EQ(data.BossIndex, 0);
    // The gift of -2 is dropped, 3 is kept and 5000 is lowered to the highest level.
    EXPECT_THAT(data.Gifts, testing::ElementsAre(3, HighestCrystalLevel));
    // Of four cells one is left: the first "a", with its level lowered. The second "a" repeats an
    // ID, the third has none, and "b" has nothing but zeros.
    ASSERT_EQ(data.GridData.Count(), 1);
    EXPECT_EQ(data.GridData[0].Level, HighestCrystalLevel);
    // An unknown effect costs the whole card, as no other effect could stand in for it.
    EXPECT_TRUE(data.CardProperties.empty());
    // The pets screen shows the evolution that the record names, so it must be one that has a model.
    ASSERT_GE(data.PetsUpgradeIndexes.Count(), 3);
    EXPECT_EQ(data.PetsUpgradeIndexes[0], PetEvolutionCount - 1);
    EXPECT_EQ(data.PetsUpgradeIndexes[1], 0);
    EXPECT_EQ(data.PetsUpgradeIndexes[2], 2);
    EXPECT_EQ(data.PetsMaxUpgradeIndexes[0], PetEvolutionCount - 1);
    EXPECT_EQ(data.PetsMaxUpgradeIndexes[1], 3);
}

}  // namespace
