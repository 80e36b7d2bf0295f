/*
 * Checks weighted drawing and the list helpers for shifting, swapping, printing and sampling.
 * Lists are built from short strings so that an expected order can be read at a glance, and
 * refusals are recognised by the logged message or an empty result.
 */
#include "game/core/random/ExtensionMethodsList.h"
#include "game/core/random/RandomExtension.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using RandomTest = EngineTest;

List<char> Letters(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(RandomTest, AWeightOfZeroIsNeverDrawn) {
    int drawn[4] = {};
    for (int i = 0; i < 1000; ++i) ++drawn[RandomExtension::GetRandomIndex({0, 1, 0, 3})];
    // Weights 1 and 3 predict about 250 and 750 of 1000 draws, and the bounds leave room for
    // chance.
    EXPECT_THAT(drawn, testing::ElementsAre(0, testing::Gt(200), 0, testing::Gt(700)));
    EXPECT_EQ(RandomExtension::GetRandomIndex({0, 0}), -1);
}

TEST_F(RandomTest, ShiftWrapsAtOneLessThanTheCountAndRefusesASingleElement) {
    // Offsets wrap at 3 for four elements: 3 becomes 0 and changes nothing, while -5 becomes -2.
    for (const auto& [offset, result] : {std::pair{1, "dabc"}, {-1, "bcda"}, {3, "abcd"}, {-5, "cdab"}}) {
        List<char> list = Letters("abcd");
        ExtensionMethodsList::Shift(list, offset);
        EXPECT_EQ(list, Letters(result)) << offset;
    }
    List<char> single = Letters("a");
    ExtensionMethodsList::Shift(single, 1);
    EXPECT_TRUE(Log::Contains("Can't shift, the list does not have enough elements"));
}

TEST_F(RandomTest, RangesOfAnyLengthChangePlaces) {
    List<char> list = Letters("aBCdeFGHi");
    // Both ends are inclusive, and the longer range coming first moves "de" one place to the
    // right.
    ExtensionMethodsList::SwapRange(list, {5, 7}, {1, 2});
    EXPECT_EQ(list, Letters("aFGHdeBCi"));
    ExtensionMethodsList::SwapRange(list, {0, 0}, {8, 9});
    EXPECT_TRUE(Log::Contains("out of range : 9 > 9"));
    EXPECT_EQ(ExtensionMethodsList::ToString(list, true), "[a,F,G,H,d,e,B,C,i]");
    EXPECT_THAT(*ExtensionMethodsList::GetDistinctRandomValues(list, 9), testing::UnorderedElementsAreArray(list));
    EXPECT_TRUE(ExtensionMethodsList::ContainsAll(list, *ExtensionMethodsList::GetDistinctRandomValues(list, 4)));
    EXPECT_FALSE(ExtensionMethodsList::GetDistinctRandomValues(list, 10));
}

}  // namespace
