#include "game/core/interface/NumberFormatter.h"
#include "support/EngineTest.h"

namespace {

TEST(NumberFormatter, LargeNumbersAreShortened) {
    const std::tuple<float, int, const char*> cases[] = {
        {999.9f, 1, "999"}, {-0.5f, 1, "-1"}, {1500, 1, "1.5K"}, {1500, 2, "1.50K"},
        {2000, 2, "2K"},    {1001, 2, "1K"},  {20e6f, 0, "20M"}, {2e18f, 0, "2000Q"},
    };
    for (const auto& [number, decimals, text] : cases) EXPECT_EQ(NumberFormatter::FormatNumber(number, decimals), text);
}

}  // namespace
