/*
 * Loads, stores and deletes records as NRBF files beneath the data folder. The header's templates
 * work out the path, the schema and the archived view of a record and pass them to Read or Write,
 * which therefore need not know the record's type. LegacySchemaOf supplies the class names for
 * GameData and its nested types.
 */
#include "game/core/data/SaveLoadManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

using namespace engine;
namespace fs = std::filesystem;

nrbf::Schema KorvelEngine::Scripts::Managers::LegacySchemaOf(const GameData&) {
    const auto ours = [](const char* name) { return nrbf::ClassName{name, "Game"}; };
    return {ours("KorvelEngine.Scripts.Managers.GameData"),
            {{"GridData", ours("GridData")},
             {"HighestSlotLevel", ours("SlotLevel")},
             {"VoxelObject", ours("VoxelChildndex")},
             {"PlacementData", ours("PlacementData")},
             {"occupiedPositions", ours("GridPosition")},
             {"BuildingType", ours("BuildingType")},
             {"ThemeType", ours("ThemeType")},
             {"UnlockedSkins", {std::string(nrbf::StringClass), {}}},
             {"CardProperties", ours("CardProperties")},
             {"CardTierType", ours("CardTierType")},
             {"CardEffectType", ours("CardEffectType")},
             {"CurrentRankType", ours("Ranks")}}};
}

namespace KorvelEngine::Scripts::Managers::Helpers {
namespace {

/// Several times the record of a player who has all but destroyed the largest boss.
constexpr size_t MaxFileBytes = 4 << 20;

}  // namespace

void SaveLoadManager::DeleteSave(std::string_view fileName, std::string_view folderName) {
    std::error_code error;
    // A file that is already gone sets no error, so deleting it twice logs nothing.
    fs::remove(FolderPath(folderName) / fileName, error);
    if (error) Log::Error("Can't delete {}: {}", fileName, error.message());
}

void SaveLoadManager::DeleteSaveFolder(std::string_view folderName) {
    DeleteDirectory(FolderPath(folderName));
}

void SaveLoadManager::DeleteDirectory(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Log::Error("Can't delete {}: {}", path.string(), error.message());
}

fs::path SaveLoadManager::FolderPath(std::string_view folderName) {
    // Dropping the leading slash keeps the result inside the data folder: "/GD" becomes "GD".
    // Joined as it stands, a rooted path would replace the data folder instead of extending it.
    return App::DataFolder() / fs::path(folderName).relative_path();
}

bool SaveLoadManager::Read(const fs::path& file, const nrbf::Schema& schema, const Archivable& record) {
    const std::optional<std::string> bytes = ReadFile(file, MaxFileBytes);
    if (!bytes) return false;
    if (nrbf::ReadRecord(*bytes, schema, record)) return true;
    Log::Info("{} holds no usable record", file.filename().string());
    return false;
}

bool SaveLoadManager::Write(const fs::path& file, const nrbf::Schema& schema, const Archivable& record) {
    std::error_code reportedByTheWrite;
    // The error is not looked at, since a folder that could not be made shows up as a failed write
    // below, and that result is returned.
    fs::create_directories(file.parent_path(), reportedByTheWrite);
    return WriteFileDurably(file, nrbf::WriteRecord(schema, record));
}

}  // namespace KorvelEngine::Scripts::Managers::Helpers
