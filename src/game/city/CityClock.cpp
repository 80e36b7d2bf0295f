/*
 * Saves local times as text in the preferences and reads them back to measure elapsed seconds.
 */
#include "game/city/CityClock.h"

#include "engine/storage/Stores.h"

using namespace engine;

void StoreLocalTime(std::string_view key) {
    Prefs::SetString(key, Clock::Local().ToString());
}

std::optional<DateTime> StoredLocalTime(std::string_view key) {
    if (!Prefs::Has(key)) return std::nullopt;
    return DateTime::Parse(Prefs::GetString(key));
}

float SecondsSinceStored(std::string_view key) {
    const std::optional<DateTime> stored = StoredLocalTime(key);
    // A start 90 seconds ago gives 90, one 90 seconds ahead gives 0.
    return stored ? float(std::max(0.0, Clock::Local() - *stored)) : 0;
}
