#include "content/screens/CardsTab.h"

#include "engine/core/App.h"
#include "engine/storage/Files.h"
#include "engine/storage/Stores.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string ShippedTable() {
    return ReadFile(App::AssetFolder() / "tables/cards.json").value();
}

/// The shipped table with one piece of it written otherwise.
std::string Edited(std::string_view piece, std::string_view instead) {
    std::string text = ShippedTable();
    const size_t at = text.find(piece);
    if (at == std::string::npos) ADD_FAILURE() << piece << " is not in the table";
    return at == std::string::npos ? text : text.replace(at, piece.size(), instead);
}

TEST(CardTable, TheShippedOneReadsAndAMistakeNamesWhatBreaksWhichRule) {
    screens::CardTable table;
    ReadJson(ShippedTable(), "cards.json", Archived(table));
    EXPECT_EQ(table.tiers.Count(), CardTierCount);

    const std::pair<std::string, const char*> cases[] = {
        // Four discounts of 25% would make upgrades free, or instant.
        {Edited(R"("effect": "PriceDiscount", "min": 0, "max": 10)",
                R"("effect": "PriceDiscount", "min": 0, "max": 25)"),
         "ranges must keep each discount, summed over its cards, below 100"},
        {Edited(R"("effect": "TimeShortener", "min": 0, "max": 10)",
                R"("effect": "TimeShortener", "min": 0, "max": 25)"),
         "ranges must keep each discount, summed over its cards, below 100"},
        {Edited(R"("tier": "Common")", R"("tier": "Rare")"), "tiers must go in tier order"},
        {Edited(R"("evolveCount": 4)", R"("evolveCount": 0)"), "evolveCount must be at least 1"},
        {Edited(R"(["Damage", "Range")", R"(["Damage", "Reach")"), "effects must name effects"},
        {Edited(R"({"effect": "Income", "min": 0, "max": 1},)", ""), "must hold one range for each effect"},
        {Edited(R"("maxCardLevel": 10)", R"("maxCardLevel": 0)"), "maxCardLevel must be at least 1"},
    };
    for (const auto& [text, rule] : cases) {
        screens::CardTable broken;
        try {
            ReadJson(text, "cards.json", Archived(broken));
            ADD_FAILURE() << "read without a word: " << rule;
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(rule));
        }
    }
}

// The detail panel writes a card's total and its next level's gain to one decimal, so every level's value must be
// a whole number of tenths, or the panel rounds away what a level gives.
TEST(CardTable, EveryLevelOfTheShippedRangesIsAWholeNumberOfTenths) {
    screens::CardTable table;
    ReadJson(ShippedTable(), "cards.json", Archived(table));
    const auto tenths = [](float value) { return std::abs(value * 10 - std::round(value * 10)) < 1e-3f; };
    for (const screens::CardTable::Range& range : table.ranges) {
        // Counted in whole diamonds, not tenths.
        if (range.effect == "DiamondDropCount") continue;
        const float step = (range.max - range.min) / float(table.maxCardLevel);
        EXPECT_TRUE(tenths(range.min) && tenths(step) && step >= 0.1f)
            << range.effect << " moves " << step << " a level from " << range.min;
    }
}

}  // namespace
