/*
 * Reads the installed JSON table of countries at the first request and serves the same list from
 * then on, even if reading failed.
 */
#include "engine/platform/Countries.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Archive.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct Entry : Country {
    void Fields(Archive& archive) {
        std::string number;
        // Both names go into one field, so common_name has to come after name to replace it.
        archive("name", name)("common_name", name)("alpha_2", alpha2)("alpha_3", alpha3)("numeric", number);
        numeric = ParseInt(number).value_or(0);
    }
};

struct Table {
    List<Entry> entries;

    void Fields(Archive& archive) { archive("3166-1", entries); }
};

List<Country> ReadCountries() {
    Table table;
    if (!TryReadJson(ReadFile(KORVEL_COUNTRY_TABLE).value_or(""), Archived(table)))
        Log::Error("Cannot read the table of countries: install the package iso-codes and build again.");
    // Each Entry is cut down to its Country, which loses nothing, as Entry adds no data.
    return {table.entries.begin(), table.entries.end()};
}

}  // namespace

const List<Country>& InstalledCountries() {
    static const List<Country> countries = ReadCountries();
    return countries;
}

}  // namespace engine
