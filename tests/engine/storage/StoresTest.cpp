/*
 * Tests how saves and preferences reach the disk and come back, and how JSON tables report
 * mistakes. Most tests save, alter the files behind the engine's back, relaunch so that nothing is
 * remembered, and load again. A second save moves the first into save.json.bak, so saving two
 * different levels tells which file a loaded value came from. Damaged text is expected in a
 * numbered save.json.damaged file, and never in the backup.
 */
#include "engine/storage/Stores.h"

#include <sys/stat.h>

#include <fstream>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Stored by number, Cross as 1, so changing the order of the names would change the meaning of
// saved files.
enum class Mood { Calm, Cross };

struct Record {
    int level = 1;
    float share = 0;
    Mood mood = Mood::Calm;
    List<Int3> cells;

    // Serves both reading and writing, and the order of the calls is the order of the keys in the
    // output. The calls before Require are evaluated before its arguments, so the check sees the
    // level just read and not the default.
    void Fields(Archive& archive) {
        archive("level", level)("share", share)("mood", mood)("cells", cells)
            .Require(level > 0, "level", "must be above 0");
    }
};

class Stores : public EngineTest {
protected:
    std::filesystem::path File(const char* name) const { return dataFolder.Path() / name; }
    // The inode number, or 0 when there is no such file.
    static ino_t FileNumber(const std::filesystem::path& path) {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    // The fallback of -1 can't be mistaken for a saved level, as Record requires a level above 0.
    static int SavedLevel() { return SaveStore::Load("game", Record{.level = -1}).level; }
};

TEST_F(Stores, ARecordIsAnObjectOfItsFieldsAndMissingOnesKeepTheirDefaults) {
    EXPECT_EQ(ToJson(Record{7, 0.1f, Mood::Cross, {{1, 2, 3}}}),
              R"({"level":7,"share":0.1,"mood":1,"cells":[{"x":1,"y":2,"z":3}]})");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load. There is no relaunch between, so the store must not have read its file yet. Cells may
    // also be given as plain lists, and the unknown key "new" is no damage.
    std::ofstream(File("save.json")) << R"({"game": {"share": 2, "cells": [[4, 5, 6]], "new": 1}})";
    EXPECT_EQ(ToJson(*SaveStore::Load<Record>("game")),
              R"({"level":1,"share":2.0,"mood":0,"cells":[{"x":4,"y":5,"z":6}]})");
    EXPECT_FALSE(std::filesystem::exists(File("save.json.damaged-1")));
}

/// A hand or a fault that changed one value of a record, or its shape, or a key.
TEST_F(Stores, AValueThatCannotBeReadAsItWasWrittenIsDamageAndTheBackupsIsTaken) {
    // Each edit breaks one rule: 2147483648 is one more than an int holds, -8 fails the record's
    // own check, and the last text has the same key twice. Where a level can be made out it is 8
    // or 9, so a 7 can only come from the backup.
    const std::string edits[] = {
        R"({"game": {"level": "eight"}})",
        R"({"game": {"level": 8.7}})",
        R"({"game": {"level": true}})",
        R"({"game": {"level": null}})",
        R"({"game": {"level": {}}})",
        R"({"game": {"level": 2147483648}})",
        R"({"game": {"level": -8}})",
        R"({"game": {"level": 8, "cells": [{"x": 1, "y": "2"}]}})",
        R"({"game": "level 8"})",
        R"({"game": [8]})",
        R"({"game": {"level": 8}, "game": {"level": 9}})",
    };
    for (const std::string& edit : edits) {
        // Without this the damaged copy of the round before would still be there, and the next
        // would not be number 1.
        for (const char* file : {"save.json", "save.json.bak", "save.json.damaged-1"})
            std::filesystem::remove(File(file));
        Relaunch();
        SaveStore::Save("game", Record{.level = 7});
        SaveStore::Save("game", Record{.level = 8});
        std::ofstream(File("save.json")) << edit;
        Relaunch();

        EXPECT_EQ(SavedLevel(), 7) << edit;
        EXPECT_TRUE(Log::Contains("set aside as save.json.damaged-1")) << edit;
        EXPECT_EQ(ReadFile(File("save.json.damaged-1")), edit);
        SaveStore::Save("game", Record{.level = 9});
        // The save after a recovery must not push the damaged text into the backup, which still
        // holds 7.
        EXPECT_THAT(*ReadFile(File("save.json.bak")), testing::HasSubstr(R"("level": 7)")) << edit;
        Relaunch();
        EXPECT_EQ(SavedLevel(), 9) << edit;
    }
}

TEST_F(Stores, WithNoSoundBackupADamagedValueReadsAsWhatCanBeAndIsKept) {
    const std::string edit = R"({"game": {"level": "eight", "share": 0.5}, "other": 3})";
    std::ofstream(File("save.json")) << edit;
    std::ofstream(File("save.json.bak")) << R"({"game": {"level": "seven"}})";
    Relaunch();
    // Both files are damaged, so the main one is read field by field: share is sound and kept,
    // level falls back to its default.
    EXPECT_EQ(SaveStore::Load<Record>("game")->share, 0.5f);
    EXPECT_EQ(SaveStore::Load<Record>("game")->level, 1);
    // Saving an unrelated key rewrites the file, so by then the damaged text must have been put
    // aside. The backup stays as it was, too.
    SaveStore::Save("other", 4);
    EXPECT_EQ(ReadFile(File("save.json.damaged-1")), edit);
    EXPECT_EQ(ReadFile(File("save.json.bak")), R"({"game": {"level": "seven"}})");
}

TEST_F(Stores, AStoreGrowsToItsCapAndNoFurther) {
    Record record{.cells = List<Int3>(20'000)};
    EXPECT_TRUE(SaveStore::Save("game", record));
    record.cells.resize(100'000);
    EXPECT_FALSE(SaveStore::Save("game", record));
    EXPECT_TRUE(Log::Contains("past the"));
    // The refused save must leave the earlier one in place, which only a fresh launch can show.
    Relaunch();
    EXPECT_EQ(SaveStore::Load<Record>("game")->cells.Count(), 20'000);
}

TEST_F(Stores, PreferencesReachTheDiskWithASaveAPauseOrAQuit) {
    const std::function<void()> moments[] = {[] { SaveStore::Save("key", 1); }, [&] { runtime->SetPaused(true); },
                                             [&] { runtime->Quit(); }};
    // Rises with every round, so a value left by the round before can't pass for the new one.
    int value = 0;
    for (const auto& moment : moments) {
        Prefs::SetInt("value", ++value);
        moment();
        Relaunch();
        EXPECT_EQ(Prefs::GetInt("value"), value);
    }
}

TEST_F(Stores, PreferencesAreWrittenOnlyWhenChangedAndAtMostOnceASecond) {
    // Every write is a new file renamed over the old one, so the file keeps its number only while nothing is written.
    ino_t last = 0;
    // Tells whether the file was replaced since the last call, and remembers the new number, so
    // asking twice about one write gives true and then false.
    const auto written = [&] {
        const ino_t now = FileNumber(File("prefs.json"));
        return std::exchange(last, now) != now;
    };
    Prefs::SetInt("stored", 5);
    Prefs::SetString("since", "09:00");
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_TRUE(written());
    // Gets past the one-second limit, so that the flushes below write nothing because nothing
    // changed and not because they must wait.
    RunSeconds(2);
    const std::function<void()> sameAgain[] = {[] {}, [] { Prefs::SetInt("stored", 5); },
                                               [] { Prefs::SetString("since", "09:00"); },
                                               [] { Prefs::Delete("none"); }};
    for (const auto& change : sameAgain) {
        change();
        EXPECT_TRUE(Prefs::Flush());
        EXPECT_FALSE(written());
    }

    // Ten mines that flush within one second make one write, at the end of that second.
    Prefs::SetInt("stored", 6);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_TRUE(written());
    // These rounds take 50 frames, which must stay within the second, while the 0.2 s after them
    // must go past its end. Another frame length in the fixture would upset both checks. The last
    // value set is 7 + 9 = 16.
    for (int mine = 0; mine < 10; ++mine) {
        Prefs::SetInt("stored", 7 + mine);
        Prefs::Flush();
        RunFrames(5);
    }
    EXPECT_FALSE(written());
    RunSeconds(0.2f);
    EXPECT_TRUE(written());
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("stored"), 16);

    // A pause does not wait for the second to be up.
    Prefs::SetInt("stored", 17);
    // This flush may write at once, but the next falls within the same second, so 18 would still
    // be waiting when the pause comes.
    Prefs::Flush();
    Prefs::SetInt("stored", 18);
    Prefs::Flush();
    runtime->SetPaused(true);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("stored"), 18);
}

TEST_F(Stores, ADamagedFileIsSetAsideAndItsBackupUsed) {
    SaveStore::Save("game", Record{.level = 4});
    SaveStore::Save("game", Record{.level = 5});
    int count = 0;
    // A text cut short, a sound JSON of the wrong kind, and lists nested so deep that a reader
    // calling itself for each could run out of stack.
    for (const std::string& damage : {std::string(R"({"game": {"le)"), std::string("[]"), std::string(100'000, '[')}) {
        std::ofstream(File("save.json")) << damage;
        Relaunch();
        EXPECT_EQ(SavedLevel(), 4);
        EXPECT_TRUE(Log::Contains("Using the backup"));
        EXPECT_EQ(ReadFile(File("save.json").string() + fmt::format(".damaged-{}", ++count)), damage);
        // A second launch with no new damage shows that the recovery lasts.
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
    // The recovery writes the main file anew and doesn't merely read the backup.
    EXPECT_THAT(*ReadFile(File("save.json")), testing::HasSubstr(R"("level": 4)"));
}

TEST_F(Stores, ARecoveryOnAFullDiskLosesNothing) {
    SaveStore::Save("game", Record{.level = 4});
    SaveStore::Save("game", Record{.level = 5});
    std::ofstream(File("save.json")) << "{";
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        // Writes to /dev/full fail for lack of space, and new text goes to save.json.new first.
        // The link is made after the launch and before the load that starts the recovery. Making
        // it throws if the name is taken, so the first round's link must be gone by the second.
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
    // The fixture's running engine already holds this folder. The second path can't exist for
    // anyone, as /dev/null is not a folder.
    EXPECT_THROW(FolderLock(dataFolder.Path()), StartupError);
    EXPECT_THROW(FolderLock("/dev/null/data"), StartupError);
}

TEST(Tables, AMistakeIsOneLineThatNamesTheFileAndTheKeyAndQuotesLittle) {
    // Positions count from 0: $[1].cells[0][2] is the third number of the first cell in the second
    // record. Control characters in a key are shown escaped, and the 5000 letters must be cut
    // down.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{}, {"cells": [[1, 2, 3.5]]}])", "t.json: $[1].cells[0][2] must be a whole number, not 3.5."},
        {R"([{"levle": 1}])", "t.json: $[0].levle is not a known key"},
        {R"([{"level": 0}])", "t.json: $[0].level must be above 0"},
        {"[{", "t.json is not valid JSON"},
        {R"([{"le\nvle\u0001": 1}])", R"(t.json: $[0]["le\nvle\u0001"] is not a known key)"},
        {R"([{"level": ")" + std::string(5000, 'x') + R"(\n"}])", R"(must be a whole number, not "xxxxxxxxx)"},
        {"[\n\"\n\"]",
         "t.json is not valid JSON: parse error at line 3, column 0: syntax error while parsing value - invalid "
         "string: control character U+000A (LF) must be escaped"},
        {R"([{"level": 1, "share": 0, "level": 2}])", R"(holds the key "level" twice)"},
    };
    for (const auto& [text, message] : cases) {
        List<Record> table;
        try {
            ReadJson(text, "t.json", Archived(table));
            ADD_FAILURE() << text;
        } catch (const StartupError& error) {
            const std::string_view what = error.what();
            EXPECT_THAT(what, testing::HasSubstr(message));
            EXPECT_LT(what.size(), 200u);
            // Printable ASCII only, which also rules out a line break.
            EXPECT_TRUE(std::ranges::all_of(what, [](char c) { return c >= ' ' && c <= '~'; })) << what;
        }
    }
}

}  // namespace
