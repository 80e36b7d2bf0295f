#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Archive.h"

namespace engine {

/// Records and values by key, in `save.json`. Every change is on the disk when the call returns.
namespace SaveStore {

bool Has(std::string_view key);
/// False when the key is missing or holds another kind of value. A value that cannot be read as it was written (a field
/// of the wrong kind, or one that breaks a rule the archive requires) is damage: the file is set aside, the backup's
/// value is taken if it is sound, and otherwise what can be read. `value` may be called again for the backup, so it
/// must start from its defaults each time. Until a sound file replaces it, the damaged one never becomes the backup.
bool Read(std::string_view key, const Archivable& value);
bool Write(std::string_view key, const Archivable& value);
void Delete(std::string_view key);

/// None when the key is missing or holds another kind of value.
template <class T>
std::optional<T> Load(std::string_view key) {
    T value{};
    const bool read = Read(key, [&value](Archive& archive) {
        value = T{};
        archive.Value(value);
    });
    return read ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
T Load(std::string_view key, T fallback) {
    return Load<T>(key).value_or(std::move(fallback));
}

/// Also flushes the preferences. False when the disk refused; that is logged, and the old file is whole.
template <class T>
bool Save(std::string_view key, T value) {
    return Write(key, Archived(value));
}

}  // namespace SaveStore

/// Small values by key, in `prefs.json`. They reach the disk with every save, at pause and at quit. One of the wrong
/// kind is damage, as in the save store, and reads as the backup's or else as the fallback.
namespace Prefs {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();
/// Writes what has changed, and nothing when nothing has. The disk sees at most one such write a second: a flush
/// within a second of the last write is carried out at the end of that second, or earlier by a save, a pause or a
/// quit. False when the disk refused a write made in this call.
bool Flush();

}  // namespace Prefs

void ReadTable(std::string_view name, const Archivable& table);

/// Reads `assets/tables/<name>.json`. A mistake in it is a `StartupError` that names the file and the key.
template <class T>
T LoadTable(std::string_view name) {
    T table{};
    ReadTable(name, Archived(table));
    return table;
}

}  // namespace engine
