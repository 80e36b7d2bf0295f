/*
 * Holds `settings.json` as one JSON tree, which `Get` reads, `Set` alters in memory and `Save`
 * prints back whole, so entries that no `Setting` names survive. The file is taken up entirely or
 * not at all: one bad entry leaves the tree empty and blocks saving.
 */
#include "engine/services/Settings.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonTree.h"

namespace engine {
namespace {

constexpr size_t MaxBytes = 1 << 20;

/// Throws a `StartupError` that says what is wrong, without quoting any value.
JsonTree ReadSections(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path, MaxBytes);
    if (!text) throw StartupError("settings.json cannot be read");
    ReadJson(*text, "settings.json", [](Archive&) {});

    JsonTree sections = ParseJson(*text);
    if (!sections.is_object()) throw StartupError("settings.json must be an object of sections");
    for (const auto& [section, values] : sections.items()) {
        if (!values.is_object()) throw StartupError(fmt::format("settings.json: \"{}\" must be an object", section));
        for (const auto& [key, value] : values.items()) {
            // Nulls, booleans, arrays and nested objects all end here, and a single one rejects
            // the whole file.
            if (value.is_string() || value.is_number()) continue;
            throw StartupError(fmt::format("settings.json: \"{}\" of \"{}\" must be a text or a number", key, section));
        }
    }
    return sections;
}

/// The file's contents, and what has been set since.
struct SettingsFile : System {
    SettingsFile() {
        std::error_code ignored;
        // A missing file is no error: the tree stays empty and saving stays allowed.
        if (!std::filesystem::exists(path, ignored)) return;
        try {
            // Assigned only once every check has passed, so a throw leaves the empty object in
            // place.
            sections = ReadSections(path);
        } catch (const StartupError& error) {
            Log::Error("{}. Using the default settings.", error.what());
            malformed = true;
        }
    }

    std::filesystem::path path = App::DataFolder() / "settings.json";
    JsonTree sections = JsonTree::object();
    bool malformed = false;
};

}  // namespace

std::string Setting::Get() const {
    const JsonTree& sections = Use<SettingsFile>().sections;
    const auto values = sections.find(section);
    if (values == sections.end() || !values->contains(key)) return std::string(fallback);
    const JsonTree& value = *values->find(key);
    // Printing a text as JSON would add quotes, so only numbers take that way: 5 reads as "5".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void Setting::Set(std::string value) const {
    // Creates the section and the key if need be. The value is stored as a text, even where the
    // file had a number.
    Use<SettingsFile>().sections[std::string(section)][std::string(key)] = std::move(value);
}

bool Settings::Save() {
    const SettingsFile& file = Use<SettingsFile>();
    return !file.malformed && WriteFileDurably(file.path, PrintJson(file.sections, 2) + "\n");
}

}  // namespace engine
