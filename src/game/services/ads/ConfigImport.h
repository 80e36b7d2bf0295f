#pragma once

#include <filesystem>
#include <string>

#include "engine/services/Settings.h"

/// What the publisher does to a data folder's `settings.json` with `korvel-config`. The game calls none of it.
/// Each operation answers whether it succeeded; when it did not, it has said why and changed no file.
namespace ConfigImport {

/// The configuration service's request, up to the package id: "https://<host>/Api/GetInfo?packageId=".
inline constexpr engine::Setting _appInfoUrl{"addresses", "appInfo"};
/// The app's record number there.
inline constexpr engine::Setting _appDbId{"app", "dbId", "0"};
inline constexpr engine::Setting PackageId{"app", "packageId", "example.korvel.run"};

/// Fetches the app's record, a JSON object of texts, and keeps those of its ids that `AdManager::ServiceIds` names.
bool EditorImportConfig();
/// Keeps a platform's keys for the game-analytics service, beside those of the other platforms.
bool SetGameAnalyticsKeys(const std::string& platform, std::string gameKey, std::string secretKey);
/// Replaces a file of the data folder with that text and a line end. The path may not lead out of the folder.
bool CreateOrUpdateFileInAssets(const std::filesystem::path& path, const std::string& content);

}  // namespace ConfigImport
