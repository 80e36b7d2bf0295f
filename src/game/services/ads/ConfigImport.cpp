/*
 * Edits a data folder from the command line: it imports the app's ids over HTTP, stores analytics
 * keys and writes single files. Failures go through `DisplayDialog`, whose constant false doubles
 * as the operation's result. The import checks the whole answer before it sets anything, and saves
 * last.
 */
#include "game/services/ads/ConfigImport.h"

#include "engine/core/App.h"
#include "engine/net/Http.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "game/services/ads/AdManager.h"

using namespace engine;

namespace ConfigImport {
namespace {

/// The part of the service's answer that is kept. The rest of it, secret keys included, is never read.
struct ApiAppInfo {
    std::map<std::string, std::string> ids;

    // Only the setting's key is looked up, not its section, so two rows of `ServiceIds` must not
    // share a key.
    void Fields(Archive& archive) {
        for (const AdManager::ServiceId& id : AdManager::ServiceIds()) {
            const std::string key(id.setting.key);
            archive(key.c_str(), ids[key]);
        }
    }
};

/// A command line's dialog is a line of the log, which nobody confirms.
bool DisplayDialog(std::string_view title, std::string_view message) {
    Log::Error("{}: {}", title, message);
    return false;
}

bool SaveSettings() {
    return Settings::Save() || DisplayDialog("Error", "settings.json was not written.");
}

}  // namespace

bool EditorImportConfig() {
    if (_appInfoUrl.Get().empty())
        return DisplayDialog("Error", "Set \"appInfo\" under \"addresses\" in settings.json.");

    // Both values are escaped, so an "&" inside one cannot start another parameter.
    const HttpResponse response = Http::Get(
        {.address = _appInfoUrl.Get() + Http::Escape(PackageId.Get()) + "&dbId=" + Http::Escape(_appDbId.Get()),
         .contentType = "application/json"});
    if (!response.Succeeded()) return DisplayDialog("Error", response.error);
    if (response.body.empty()) return DisplayDialog("Error", "No data. Check your connection.");

    ApiAppInfo info;
    // "name" is there because `ServiceIds` has a row for it; without that row every import would
    // end here.
    if (!TryReadJson(response.body, Archived(info)) || info.ids["name"].empty())
        return DisplayDialog("Error", "The answer names no app.");
    Log::Info("Info: {}", info.ids["name"]);
    // An id that is empty in the answer replaces the stored one with an empty text.
    for (const AdManager::ServiceId& id : AdManager::ServiceIds())
        id.setting.Set(info.ids[std::string(id.setting.key)]);
    return SaveSettings();
}

// The platform becomes part of the key as it is written: "ios" gives "iosGameKey" and
// "iosSecretKey".
bool SetGameAnalyticsKeys(const std::string& platform, std::string gameKey, std::string secretKey) {
    Setting{"gameAnalytics", platform + "GameKey"}.Set(std::move(gameKey));
    Setting{"gameAnalytics", platform + "SecretKey"}.Set(std::move(secretKey));
    return SaveSettings();
}

// Normalising first lets "a/../b.txt" through as "b.txt", while "a/../../b.txt" becomes "../b.txt"
// and is refused. The test for empty has to precede `*plain.begin()`, which an empty path does not
// have.
bool CreateOrUpdateFileInAssets(const std::filesystem::path& path, const std::string& content) {
    const std::filesystem::path plain = path.lexically_normal();
    if (plain.empty() || plain.is_absolute() || *plain.begin() == "..")
        return DisplayDialog("Error", "The path must stay inside the data folder.");
    return WriteFileDurably(App::DataFolder() / plain, content + "\n");
}

}  // namespace ConfigImport
