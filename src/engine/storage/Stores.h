#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Archive.h"

namespace engine {

/// Records and values by key, in `save.json`. Every change is on the disk when the call returns.
namespace SaveStore {

bool Has(std::string_view key);
bool Read(std::string_view key, const Archivable& value);
bool Write(std::string_view key, const Archivable& value);
void Delete(std::string_view key);

/// None when the key is missing or holds another kind of value.
template <class T>
std::optional<T> Load(std::string_view key) {
    T value{};
    return Read(key, Archived(value)) ? std::optional(std::move(value)) : std::nullopt;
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

/// Small values by key, in `prefs.json`. They reach the disk with every save, at pause and at quit.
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
