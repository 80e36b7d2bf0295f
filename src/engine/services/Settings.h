#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One value of `settings.json` in the data folder, which is an object of sections, each an object of texts and
/// numbers. The file is optional and read once. A malformed one is reported, and then every setting has its default.
/// Settings may be secrets: never log one.
struct Setting {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;  ///< For when the file does not name it.

    /// A number reads as its digits.
    std::string Get() const;
    /// For this run only, unless `Settings::Save` follows.
    void Set(std::string value) const;
};

namespace Settings {

/// Writes the file, with whatever else it held. False when the disk refused, or when that would replace a malformed
/// file that someone may yet want to mend.
bool Save();

}  // namespace Settings
}  // namespace engine
