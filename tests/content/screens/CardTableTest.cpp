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
        {Edited(R"("effect": "PriceDiscount", "min": 1, "max": 12)",
                R"("effect": "PriceDiscount", "min": 1, "max": 25)"),
         "ranges must keep each discount, summed over its cards, below 100"},
        {Edited(R"("effect": "TimeShortener", "min": 1, "max": 12)",
                R"("effect": "TimeShortener", "min": 1, "max": 25)"),
         "ranges must keep each discount, summed over its cards, below 100"},
        {Edited(R"("tier": "Common")", R"("tier": "Rare")"), "tiers must go in tier order"},
        {Edited(R"("evolveCount": 4)", R"("evolveCount": 0)"), "evolveCount must be at least 1"},
        {Edited(R"(["Damage", "Range")", R"(["Damage", "Reach")"), "effects must name effects"},
        {Edited(R"({"effect": "Income", "min": 0.1, "max": 1},)", ""), "must hold one range for each effect"},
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

}  // namespace
