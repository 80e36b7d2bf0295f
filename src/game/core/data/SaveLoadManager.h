#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/NrbfArchive.h"

namespace KorvelEngine::Scripts::Managers {
struct GameData;
engine::nrbf::Schema LegacySchemaOf(const GameData&);
}  // namespace KorvelEngine::Scripts::Managers

namespace KorvelEngine::Scripts::Managers::Helpers {

/// The files in which earlier versions of the game kept their records. A record type gives its class names through an
/// overload of `LegacySchemaOf`. Folders are named from the data folder, with a leading slash.
class SaveLoadManager {
public:
    static constexpr std::string_view DefaultFolderName = "/GD";
    static constexpr bool UseBinary = true;

    /// None when the file is missing, damaged or holds another type of record. The file is left as it is.
    template <class T>
    static std::optional<T> Load(std::string_view fileName, std::string_view folderName = DefaultFolderName) {
        T record{};
        if (!Read(FolderPath(folderName) / fileName, LegacySchemaOf(record), engine::Archived(record))) return {};
        return record;
    }

    /// False when the disk refused.
    template <class T>
    static bool Save(T data, std::string_view fileName, std::string_view folderName = DefaultFolderName) {
        return Write(FolderPath(folderName) / fileName, LegacySchemaOf(data), engine::Archived(data));
    }

    static void DeleteSave(std::string_view fileName, std::string_view folderName = DefaultFolderName);
    static void DeleteSaveFolder(std::string_view folderName = DefaultFolderName);
    static void DeleteDirectory(const std::filesystem::path& path);

private:
    static std::filesystem::path FolderPath(std::string_view folderName);
    static bool Read(const std::filesystem::path& file, const engine::nrbf::Schema& schema,
                     const engine::Archivable& record);
    static bool Write(const std::filesystem::path& file, const engine::nrbf::Schema& schema,
                      const engine::Archivable& record);
};

}  // namespace KorvelEngine::Scripts::Managers::Helpers

using KorvelEngine::Scripts::Managers::Helpers::SaveLoadManager;
