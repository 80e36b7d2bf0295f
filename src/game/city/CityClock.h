#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Clock.h"

// The city's timers keep the local time of their start in the preferences, as text.

/// Writes the local time now under the key.
void StoreLocalTime(std::string_view key);
/// None when the key is missing or its text cannot be read back, which counts as missing.
std::optional<engine::DateTime> StoredLocalTime(std::string_view key);
/// Seconds from the stored time to now, never below 0: a clock set back pays nothing and takes nothing. 0 without one.
float SecondsSinceStored(std::string_view key);
/// Whether a readable time is stored under the key.
inline bool HasStoredTime(std::string_view key) {
    return StoredLocalTime(key).has_value();
}
