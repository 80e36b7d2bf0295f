#include "engine/storage/Stores.h"

#include <fstream>

#include "support/EngineTest.h"

using namespace engine;

namespace {

enum class Mood { Calm, Cross };

struct Record {
    int level = 1;
    float share = 0;
    Mood mood = Mood::Calm;
    List<Int3> cells;

    void Fields(Archive& archive) {
        archive("level", level)("share", share)("mood", mood)("cells", cells)
            .Require(level > 0, "level", "must be above 0");
    }
};

class Stores : public EngineTest {
protected:
    std::filesystem::path File(const char* name) const { return dataFolder.Path() / name; }
    static int SavedLevel() { return SaveStore::Load("game", Record{.level = -1}).level; }
};

TEST_F(Stores, ARecordIsAnObjectOfItsFieldsAndMissingOnesKeepTheirDefaults) {
    EXPECT_EQ(ToJson(Record{7, 0.1f, Mood::Cross, {{1, 2, 3}}}),
              R"({"level":7,"share":0.1,"mood":1,"cells":[{"x":1,"y":2,"z":3}]})");
    std::ofstream(File("save.json"))
        << R"({"game": {"share": 2, "mood": "x", "cells": null, "new": 1}, "count": "three"})";
    EXPECT_EQ(ToJson(*SaveStore::Load<Record>("game")), R"({"level":1,"share":2.0,"mood":0,"cells":[]})");
    EXPECT_EQ(SaveStore::Load<int>("count"), std::nullopt);
}

TEST_F(Stores, PreferencesReachTheDiskWithASaveAPauseOrAQuit) {
    const std::function<void()> moments[] = {[] { SaveStore::Save("key", 1); }, [&] { runtime->SetPaused(true); },
                                             [&] { runtime->Quit(); }};
    int value = 0;
    for (const auto& moment : moments) {
        Prefs::SetInt("value", ++value);
        moment();
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("value"), value);
    }
}

TEST_F(Stores, ADamagedFileIsSetAsideAndItsBackupUsed) {
    SaveStore::Save("game", Record{.level = 4});
    SaveStore::Save("game", Record{.level = 5});
    int count = 0;
    for (const std::string& damage : {std::string(R"({"game": {"le)"), std::string("[]"), std::string(100'000, '[')}) {
        std::ofstream(File("save.json")) << damage;
        Relaunch();
        EXPECT_EQ(SavedLevel(), 4);
        EXPECT_TRUE(Log::Contains("Using the backup"));
        EXPECT_EQ(ReadFile(File("save.json").string() + fmt::format(".damaged-{}", ++count)), damage);
        Relaunch();
        EXPECT_EQ(SavedLevel(), 4);
    }
}

TEST_F(Stores, AMissingFileIsTakenFromItsBackup) {
    SaveStore::Save("game", Record{.level = 4});
    SaveStore::Save("game", Record{.level = 5});
    std::filesystem::remove(File("save.json"));
    Relaunch();
    EXPECT_EQ(SavedLevel(), 4);
    EXPECT_TRUE(Log::Contains("Using the backup of save.json"));
    EXPECT_THAT(*ReadFile(File("save.json")), testing::HasSubstr(R"("level": 4)"));
}

TEST_F(Stores, ARecoveryOnAFullDiskLosesNothing) {
    SaveStore::Save("game", Record{.level = 4});
    SaveStore::Save("game", Record{.level = 5});
    std::ofstream(File("save.json")) << "{";
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        std::filesystem::create_symlink("/dev/full", File("save.json.new"));
        EXPECT_EQ(SavedLevel(), 4);
    }
    EXPECT_TRUE(SaveStore::Save("game", Record{.level = 6}));
    EXPECT_THAT(*ReadFile(File("save.json.bak")), testing::HasSubstr(R"("level": 4)"));
}

TEST_F(Stores, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    SaveStore::Save("game", Record{.level = 4});
    std::filesystem::create_symlink("/dev/full", File("save.json.new"));
    EXPECT_FALSE(SaveStore::Save("game", Record{.level = 5}));
    EXPECT_TRUE(Log::Contains("No space left"));
    Relaunch();
    EXPECT_EQ(SavedLevel(), 4);
}

TEST_F(Stores, AFolderInUseOrOutOfReachIsRefused) {
    EXPECT_THROW(FolderLock(dataFolder.Path()), StartupError);
    EXPECT_THROW(FolderLock("/dev/null/data"), StartupError);
}

TEST(Tables, AMistakeNamesTheFileAndTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"cells": [[1, 2, 3.5]]}])", "t.json: $[1].cells[0][2] must be a whole number"},
        {R"([{"levle": 1}])", "t.json: $[0].levle is not a known key"},
        {R"([{"level": 0}])", "t.json: $[0].level must be above 0"},
        {"[{", "t.json is not valid JSON"},
    };
    for (const auto& mistake : cases) {
        List<Record> table;
        EXPECT_THAT([&] { ReadJson(mistake.first, "t.json", Archived(table)); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
