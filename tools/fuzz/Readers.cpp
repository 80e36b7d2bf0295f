/*
 * Hands arbitrary bytes to the game's file readers and throws when what comes back breaks a rule.
 * Readers() gives out a table of named functions; each of them reads the bytes and checks the
 * result, and all but the one for .vox files also write it out and read it again. Saves,
 * preferences and settings are reached through the engine's stores, so their functions first build
 * a Launch, which puts the bytes on disk and starts a Runtime there. Calling Again() between
 * saving and comparing makes the second reading that of a new launch.
 */
#include "fuzz/Readers.h"

#include <fstream>

#include "engine/Runtime.h"
#include "engine/core/Numbers.h"
#include "engine/services/Settings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Stores.h"
#include "game/core/data/RecordRepair.h"
#include "game/core/data/SaveLoadManager.h"
#include "game/pets/items/PetItemStore.h"
#include "game/voxel/rubblex/data/FragmentFile.h"

using namespace engine;

namespace fuzz {
namespace {

constexpr int PetCount = 7;

// Throws instead of asserting, so the checks also hold in builds without assertions. The fuzz
// entry catches nothing, so a broken promise ends the run there.
void Promise(bool kept, const char* what) {
    if (!kept) throw std::logic_error(what);
}

/// The engine, launched on a data folder that holds one file.
class Launch {
public:
    // The file has to be complete before the engine starts. The stream is a temporary, so it is
    // closed at the end of its statement, ahead of Again().
    Launch(const char* file, std::string_view bytes) : _file(_folder.Path() / file) {
        std::ofstream(_file, std::ios::binary) << bytes;
        Again();
    }

    // emplace destroys the running Runtime before it builds the next, so two never exist at once.
    void Again() { _runtime.emplace(RuntimeOptions{.dataFolder = _folder.Path()}); }

    /// Whether the file or what has been set aside for it holds these bytes.
    bool Kept(std::string_view bytes) const {
        return ReadFile(_file) == bytes || ReadFile(_file.string() + ".damaged-1") == bytes;
    }

private:
    // The order matters: the path is built from the folder, and the runtime, declared last, is
    // destroyed first, while the folder object still exists.
    ScratchFolder _folder;
    std::filesystem::path _file;
    std::optional<Runtime> _runtime;
};

// Works on a copy, so a caller can compare a record with its repaired self.
GameData Repaired(GameData record) {
    RepairRecord(record, PetCount);
    return record;
}

/// What a pet item's keys hold, as the game reads them.
struct PetItemKeys {
    static constexpr std::string_view Item = "PetStickSword";

    // These initializers read the store whenever an object is made without arguments. Making a
    // second one after a relaunch is therefore how the saved values are read again.
    int fragments = PetItemStore::Fragments(Item, 0);
    int level = PetItemStore::Level(Item);
    bool open = PetItemStore::Open(Item);
    // The position in this array is the category's number: Promises() compares the two and Save()
    // casts one to the other. The list must therefore follow the order of the enum's values.
    std::array<EquippedPetItem, CategoryCount> worn = {
        PetItemStore::Equipped(PetItemCategory::Weapon), PetItemStore::Equipped(PetItemCategory::Head),
        PetItemStore::Equipped(PetItemCategory::Skin), PetItemStore::Equipped(PetItemCategory::Accesory)};

    // An empty slot may hold any category and level, since those are only checked for an equipped
    // item.
    void Promises() const {
        Promise(level >= FirstItemLevel && level <= MaxItemLevel, "an item's level is one that items have");
        for (int slot = 0; slot < CategoryCount; ++slot) {
            const EquippedPetItem& item = worn.at(size_t(slot));
            Promise(!item.equipped ||
                        (int(item.category) == slot && item.level >= FirstItemLevel && item.level <= MaxItemLevel),
                    "a slot wears nothing, or an item of its own at a level that items have");
        }
    }

    void Save() const {
        PetItemStore::SaveFragments(Item, fragments);
        PetItemStore::SaveLevel(Item, level);
        PetItemStore::SaveOpen(Item, open);
        for (int slot = 0; slot < CategoryCount; ++slot)
            PetItemStore::SaveEquipped(PetItemCategory(slot), worn.at(size_t(slot)));
    }

    bool operator==(const PetItemKeys& other) const {
        const auto same = [](const EquippedPetItem& a, const EquippedPetItem& b) {
            return a.equipped == b.equipped && a.fragmentType == b.fragmentType && a.category == b.category &&
                   a.level == b.level && a.upgradeIndex == b.upgradeIndex;
        };
        return fragments == other.fragments && level == other.level && open == other.open &&
               std::ranges::equal(worn, other.worn, same);
    }
};

// The first reading must leave the bytes on disk, so Kept() is checked before anything is saved.
// The record is repaired before it is saved, and the comparison after the relaunch is with that
// repaired form.
void FeedSave(std::string_view bytes) {
    Launch launch("save.json", bytes);
    const GameData record = Repaired(SaveStore::Load("AllGameData", GameData{}));
    const auto players = SaveStore::Load<List<std::string>>("UnlockedPlayers", {});
    const auto date = SaveStore::Load<DateTime>("Date", {});
    const PetItemKeys items;
    items.Promises();
    Promise(launch.Kept(bytes), "reading a save loses nothing of it");
    // Repairing twice must equal repairing once; otherwise a record would change again at a later
    // repair.
    Promise(Repaired(record) == record, "a repaired record needs no more repair");

    // UnlockedPlayers is left out on purpose of the saving: its last check shows that writing the
    // other keys does not disturb it.
    SaveStore::Save("AllGameData", record);
    SaveStore::Save("Date", date);
    items.Save();
    launch.Again();
    Promise(PetItemKeys{} == items, "a pet item's keys come back as they were saved");
    Promise(SaveStore::Load<GameData>("AllGameData") == record, "a record comes back as it was saved");
    Promise(SaveStore::Load<DateTime>("Date") == date, "a date comes back as it was saved");
    Promise(SaveStore::Load<List<std::string>>("UnlockedPlayers", {}) == players, "saving leaves other keys alone");
}

void FeedPreferences(std::string_view bytes) {
    Launch launch("prefs.json", bytes);
    const int whole = Prefs::GetInt("Whole");
    const float share = Prefs::GetFloat("Share");
    const std::string text = Prefs::GetString("Text");
    Promise(launch.Kept(bytes), "reading preferences loses nothing of them");
    // Dates and times are kept as texts.
    if (const auto date = DateTime::Parse(text)) Promise(DateTime::Parse(date->ToString()) == date, "a date prints");
    // The result is dropped, as the point is that any text at all can be given to the parser and
    // the call still returns.
    ParseInt64(text);
    // Text that is no number counts as 0 and passes, so this fails only for a parsed infinity or
    // NaN.
    Promise(std::isfinite(ParseFloat(text).value_or(0)), "a number is finite");

    // Whole is not set again, so its comparison after the relaunch shows that an untouched key
    // survives. The text goes to a new key, Copy, and is read back from there.
    Prefs::SetFloat("Share", share);
    Prefs::SetString("Copy", text);
    Prefs::Flush();
    launch.Again();
    Promise(Prefs::GetInt("Whole") == whole && Prefs::GetFloat("Share") == share && Prefs::GetString("Copy") == text,
            "preferences come back as they were set");
}

void FeedSettings(std::string_view bytes) {
    constexpr Setting Read{"Remote", "Test-V2", "0"}, Written{"Remote", "Other", ""};
    Launch launch("settings.json", bytes);
    const std::string value = Read.Get();
    Written.Set(value);
    // A refused save must leave the bytes as they were or set aside. After a successful one the
    // file is expected to differ, so only the two values are compared.
    if (!Settings::Save()) return Promise(launch.Kept(bytes), "malformed settings are left for mending");
    launch.Again();
    Promise(Read.Get() == value && Written.Get() == value, "settings come back as they were saved");
}

/// A row with a field of every kind that a table may have.
struct Row {
    enum class Kind { Plain, Rare };

    std::string name;
    bool shown = false;
    int level = 1;
    int64_t price = 0;
    float share = 0;
    Kind kind = Kind::Plain;
    Vec2 range;
    Vec3 place;
    Int3 cell;
    Color color;
    DateTime from;
    List<Row> rows;

    // One list of fields serves both reading and writing, so the two cannot drift apart. A Row
    // holds a list of Rows, which lets the input nest. The default level of 1 meets the
    // requirement below.
    void Fields(Archive& archive) {
        archive("name", name)("shown", shown)("level", level)("price", price)("share", share)("kind", kind);
        archive("range", range)("place", place)("cell", cell)("color", color)("from", from)("rows", rows);
        archive.Require(level > 0, "level", "must be above 0");
    }
};

void FeedTable(std::string_view bytes) {
    List<Row> table, again;
    try {
        // Input may be refused, but only by a StartupError whose message starts with the file's
        // name, is under 400 characters and has nothing outside printable ASCII, which also rules
        // out line breaks.
        ReadJson(bytes, "table.json", Archived(table));
    } catch (const StartupError& error) {
        const std::string_view message = error.what();
        Promise(message.starts_with("table.json"), "a mistake names the file");
        return Promise(
            message.size() < 400 && std::ranges::all_of(message, [](char c) { return c >= ' ' && c <= '~'; }),
            "a mistake is one short line, with anything quoted from the file escaped");
    }
    const std::string text = ToJson(table);
    // Row has no comparison of its own, so the two tables are compared by their JSON. Text that
    // cannot be read back is let through; text that can must print the same again.
    Promise(!TryReadJson(text, Archived(again)) || ToJson(again) == text, "a table reads as it is written");
}

// The schema comes from a default record and is used for both directions. Bytes that do not fit it
// are simply refused; a record that is read gets repaired, written and read into a second object.
void FeedLegacyRecord(std::string_view bytes) {
    GameData record, again;
    const nrbf::Schema schema = LegacySchemaOf(record);
    if (!nrbf::ReadRecord(bytes, schema, Archived(record))) return;
    record = Repaired(record);
    Promise(nrbf::ReadRecord(nrbf::WriteRecord(schema, Archived(record)), schema, Archived(again)) && again == record,
            "a record comes back as it was written");
}

// The handler belongs to the whole function: a VoxError means that the reader refused the bytes,
// which is a fine outcome. A broken promise is a logic_error and passes through it.
void FeedVox(std::string_view bytes) try {
    const VoxFile file = VoxFile::Parse(bytes);
    Promise(!file.models.empty(), "there is a model");
    int64_t cells = 0;
    for (const VoxModel& model : file.models) cells += int64_t(model.size.x * model.size.y * model.size.z);
    Promise(cells <= VoxFile::MaxCells, "a file asks for no more cells than any reader can afford");
    for (const VoxModel& model : file.models) {
        // Clamping changes nothing exactly when every side is already from 0 to MaxSide.
        Promise(model.size == glm::clamp(model.size, 0.0f, float(VoxFile::MaxSide)), "no side is too long");
        // Strictly less, as cells count from 0: in a model 4 cells wide, x = 3 is the last one
        // inside.
        for (const ModelVoxel& voxel : model.voxels)
            Promise(glm::all(glm::lessThan(voxel.position, model.size)), "a voxel is inside its model");
    }
} catch (const VoxError&) {
}

void FeedFragments(std::string_view bytes) {
    constexpr int CellCount = 4096;
    const Rubblex::FragmentList fragments = Rubblex::FragmentFile::Parse(bytes, CellCount);
    for (const std::vector<int>& cells : fragments) {
        for (const int cell : cells) Promise(cell >= 0 && cell < CellCount, "a fragment holds only cells of its model");
    }
    // Formatting must keep the order of fragments and of the cells in them, as the lists are
    // compared whole. Empty text is not read back.
    const std::string text = Rubblex::FragmentFile::Format(fragments);
    Promise(text.empty() || Rubblex::FragmentFile::Parse(text, CellCount) == fragments, "fragments keep their places");
}

constexpr Reader AllReaders[] = {
    {"save", FeedSave},           {"preferences", FeedPreferences},    {"settings", FeedSettings},
    {"table", FeedTable},         {"legacy-record", FeedLegacyRecord}, {"vox", FeedVox},
    {"fragments", FeedFragments},
};

}  // namespace

// The span views a constant array that lives as long as the program, so the fuzz entry can keep a
// reference to one of its elements.
std::span<const Reader> Readers() {
    return AllReaders;
}

}  // namespace fuzz
