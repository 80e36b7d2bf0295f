/*
 * Reads the city's table and states the rules its numbers must meet. Each row type first names its
 * fields to the archive and then checks the values just read, turning names into enum members on
 * the way. Inner rows are read before the outer checks run, so a kind can count its upgrades and
 * the whole table can compare its lists with the models' levels. LoadCityTable is the way in and
 * keeps one table for the whole run.
 */
#include "content/scenes/city/CityTable.h"

#include "content/models/city/CityModels.h"
#include "engine/storage/Stores.h"

using namespace engine;

namespace scenes {
namespace {

// Also the list of kinds that CityTable::Fields expects to find, so a new building type needs a
// line here before the table can name it.
constexpr std::pair<const char*, BuildingType> KindNames[] = {
    {"Headquarter", BuildingType::Headquarter}, {"BuildersHut", BuildingType::BuildersHut},
    {"GoldMine", BuildingType::GoldMine},       {"Science", BuildingType::Science},
    {"DiamondMine", BuildingType::DiamondMine},
};
// Its size is the number of themes that each kind must have.
constexpr std::pair<const char*, ThemeType> CityNames[] = {
    {"NormalCity", ThemeType::NormalCity},
    {"UmbraCity", ThemeType::UmbraCity},
};

// Compares the whole name, capitals included. On a miss `value` is left as it was, so the field
// keeps its default, and only the returned false tells the caller.
template <class Enum, size_t N>
bool ReadName(const std::pair<const char*, Enum> (&names)[N], const std::string& name, Enum& value) {
    for (const auto& [spelt, member] : names) {
        if (name == spelt) {
            value = member;
            return true;
        }
    }
    return false;
}

}  // namespace

void CityTable::Step::Fields(Archive& archive) {
    archive("seconds", seconds)("cost", cost);
    // Both ends are shut out: 86399 seconds pass, 0 and 86400 do not. A cost is a float but must
    // be whole, so 150 passes and 150.5 does not.
    archive.Require(seconds > 0 && seconds < 24 * 3600, "seconds", "must be above 0 and under a day")
        .Require(cost >= 0 && cost == std::floor(cost), "cost", "must be a whole number, not below 0");
}

void CityTable::Kind::Fields(Archive& archive) {
    archive("name", name)("kind", kind)("price", price)("count", count)("themes", themes);
    archive("tutorialMessage", tutorialMessage);
    // ReadName sets `type` while the check's arguments are worked out, so this has to run before
    // the loop below asks for that type's level count.
    archive.Require(ReadName(KindNames, kind, type), "kind", "is not a kind of building")
        .Require(price >= 0 && price == std::floor(price), "price", "must be a whole number, not below 0")
        .Require(count >= 0, "count", "must not be below 0")
        .Require(themes.Count() == int(std::size(CityNames)), "themes", "must hold one entry a city");
    // Each city needs the full set: a kind with 5 levels must have 5 rows in both themes, counting
    // the row of the top level.
    for (const Theme& theme : themes) {
        archive.Require(theme.upgrades.Count() == models::city::LevelCount(type), "upgrades",
                        "must hold a row for each of the kind's levels");
    }
}

void CityTable::Mine::Fields(Archive& archive) {
    archive("perSecond", perSecond)("capacity", capacity);
    archive.Require(perSecond > 0 && capacity > 0, "perSecond", "and capacity must be above 0");
}

void CityTable::Grant::Fields(Archive& archive) {
    archive("kind", kind)("amount", amount);
    archive.Require(ReadName(KindNames, kind, type), "kind", "is not a kind of building");
}

void CityTable::Reward::Fields(Archive& archive) {
    archive("level", level)("city", city)("grants", grants);
    archive.Require(ReadName(CityNames, city, theme), "city", "is not a city");
}

void CityTable::Zoom::Fields(Archive& archive) {
    archive("min", min)("max", max)("start", start);
    // The start may equal either end: with 4 and 9, the values 4, 6.5 and 9 all pass.
    archive.Require(min > 0 && min < max && start >= float(min) && start <= float(max), "zoom",
                    "must have 0 < min < max, and start between them");
}

void CityTable::Wave::Fields(Archive& archive) {
    archive("small", small)("medium", medium)("large", large)("boss", boss)("pause", pause);
    // A single boss makes a valid wave, but four zeros do not. A pause of 0 is allowed.
    archive
        .Require(small >= 0 && medium >= 0 && large >= 0 && boss >= 0, "small",
                 "and the other counts must not be below 0")
        .Require(pause >= 0, "pause", "must not be below 0")
        .Require(small + medium + large + boss > 0, "small", "and the other counts must send in somebody");
}

void CityTable::Mission::Fields(Archive& archive) {
    archive("fromSquare", fromSquare)("spacing", spacing)("waves", waves);
    archive.Require(!waves.empty(), "waves", "must hold at least one wave")
        .Require(spacing > 0, "spacing", "must be above 0");
}

void CityTable::Fields(Archive& archive) {
    archive("headquarterCell", headquarterCell)("kinds", kinds)("goldMine", goldMine)("diamondMine", diamondMine);
    archive("science", science)("baseDamage", baseDamage)("baseFireRate", baseFireRate)("baseRange", baseRange);
    archive("headquarterRewards", headquarterRewards)("hutRewards", hutRewards)("zoom", zoom);
    archive("missions", missions);
    archive.Require(headquarterCell.y == 0, "headquarterCell", "must stand on the ground, at y 0");
    // Exactly one row is asked for, so a missing kind is refused just as a doubled one is.
    for (const auto& [name, kind] : KindNames) {
        archive.Require(std::ranges::count(kinds, kind, &Kind::type) == 1, "kinds",
                        "must hold each kind of building once");
    }
    // The rows must match the models, so adding a level to a model calls for a new row here. A top
    // science level of 3 needs 2 * 3 + 1 = 7 rows, for stat levels 0 to 6.
    archive
        .Require(goldMine.Count() == models::city::LevelCount(BuildingType::GoldMine), "goldMine",
                 "must hold a row for each level of the mine")
        .Require(diamondMine.Count() == models::city::LevelCount(BuildingType::DiamondMine), "diamondMine",
                 "must hold a row for each level of the mine")
        .Require(science.Count() == 2 * models::city::LevelCount(BuildingType::Science) + 1, "science",
                 "must hold a row for each level up to twice the top science level");
    // The test for an empty list comes first, as `missions[0]` may only be read when there is a
    // row.
    archive
        .Require(!missions.empty() && missions[0].fromSquare <= 4, "missions",
                 "must begin with the battle of a new city's four squares")
        .Require(std::ranges::adjacent_find(missions,
                                            [](const Mission& before, const Mission& after) {
                                                // Finds a neighbouring pair that does not rise,
                                                // equal values included: 4, 8, 12 passes, while 4,
                                                // 8, 8 is refused.
                                                return before.fromSquare >= after.fromSquare;
                                            }) == missions.end(),
                 "missions", "must go by rising fromSquare");
}

// The static is filled on the first call, and later calls return the same object. References into
// it therefore stay valid, and a change to the file shows only after a restart.
const CityTable& LoadCityTable() {
    static const CityTable table = LoadTable<CityTable>("city");
    return table;
}

}  // namespace scenes
