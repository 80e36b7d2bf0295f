/*
 * Compares two ways of shortening numbers, one for floats with a chosen number of decimals and one
 * for whole balances, against tables of exact texts.
 */
#include "game/core/interface/NumberFormatter.h"
#include "support/EngineTest.h"

namespace {

TEST(NumberFormatter, LargeNumbersAreShortened) {
    // Decimals that would all be zero are dropped, so 1001 gives "1K" even at two decimals. Past Q
    // there is no larger unit.
    const std::tuple<float, int, const char*> cases[] = {
        {999.9f, 1, "999"}, {-0.5f, 1, "-1"}, {1500, 1, "1.5K"}, {1500, 2, "1.50K"},
        {2000, 2, "2K"},    {1001, 2, "1K"},  {20e6f, 0, "20M"}, {2e18f, 0, "2000Q"},
    };
    for (const auto& [number, decimals, text] : cases) EXPECT_EQ(NumberFormatter::FormatNumber(number, decimals), text);
}

TEST(NumberFormatter, BalancesKeepToFourFiguresAndNeverRoundUp) {
    // Rounding 9,999,999 to 10M would show more than the player owns. The last row is the smallest
    // int, whose positive counterpart does not fit in an int.
    const std::tuple<int, const char*> cases[] = {
        {0, "0"},
        {9999, "9999"},
        {10'000, "10K"},
        {12'345, "12K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {1'250'000, "1.2M"},
        {9'999'999, "9.9M"},
        {20'050'000, "20M"},
        {2'147'483'647, "2.1B"},
        {-5, "-5"},
        {-2'147'483'647 - 1, "-2.1B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(NumberFormatter::FormatBalance(amount), text) << amount;
}

}  // namespace
