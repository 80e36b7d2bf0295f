/*
 * Checks the general helpers: number formatting, weighted drawing, list operations, easing, bounce
 * tweens, the event bus, the daily reward and the conversion between gates and heroes. Plain
 * functions are called with fixed values and compared at once. Tweens need simulated time to pass,
 * and the daily reward needs the clock shifted. Its due time is also carried across a relaunch
 * through stored preferences.
 */
#include "engine/storage/Stores.h"
#include "game/core/tools/DailyRewardManager.h"
#include "game/core/tools/Easing.h"
#include "game/core/tools/EventBus.h"
#include "game/core/tools/ExtensionMethodsList.h"
#include "game/core/tools/NumberFormatter.h"
#include "game/core/tools/RandomExtension.h"
#include "game/core/tools/TweenExtension.h"
#include "game/runner/GateEnumType.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ToolsTest = EngineTest;

List<char> Letters(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST_F(ToolsTest, LargeNumbersAreShortened) {
    // Numbers are rounded down, hence 999 for 999.9 and -1 for -0.5. A fraction of zeros is
    // dropped, so 1001 gives 1K, but 1.50K keeps its last zero. Q is the largest suffix, so 2e18
    // becomes 2000Q.
    const std::tuple<float, int, const char*> cases[] = {
        {999.9f, 1, "999"}, {-0.5f, 1, "-1"}, {1500, 1, "1.5K"}, {1500, 2, "1.50K"},
        {2000, 2, "2K"},    {1001, 2, "1K"},  {20e6f, 0, "20M"}, {2e18f, 0, "2000Q"},
    };
    for (const auto& [number, decimals, text] : cases) EXPECT_EQ(NumberFormatter::FormatNumber(number, decimals), text);
}

TEST_F(ToolsTest, AWeightOfZeroIsNeverDrawn) {
    int drawn[4] = {};
    for (int i = 0; i < 1000; ++i) ++drawn[RandomExtension::GetRandomIndex({0, 1, 0, 3})];
    EXPECT_THAT(drawn, testing::ElementsAre(0, testing::Gt(200), 0, testing::Gt(700)));
    // With no weight at all there is nothing to draw, which is reported as -1 and not as an index.
    EXPECT_EQ(RandomExtension::GetRandomIndex({0, 0}), -1);
}

TEST_F(ToolsTest, ShiftWrapsAtOneLessThanTheCountAndRefusesASingleElement) {
    // The offset is taken modulo 3, the count less one. Hence 3 leaves the list as it is and -5
    // acts as -2, turning abcd into cdab.
    for (const auto& [offset, result] : {std::pair{1, "dabc"}, {-1, "bcda"}, {3, "abcd"}, {-5, "cdab"}}) {
        List<char> list = Letters("abcd");
        ExtensionMethodsList::Shift(list, offset);
        EXPECT_EQ(list, Letters(result)) << offset;
    }
    List<char> single = Letters("a");
    ExtensionMethodsList::Shift(single, 1);
    EXPECT_TRUE(Log::Contains("Can't shift, the list does not have enough elements"));
}

TEST_F(ToolsTest, RangesOfAnyLengthChangePlaces) {
    List<char> list = Letters("aBCdeFGHi");
    ExtensionMethodsList::SwapRange(list, {5, 7}, {1, 2});
    EXPECT_EQ(list, Letters("aFGHdeBCi"));
    // Index 9 is one past the end of nine letters. The swap is refused as a whole, as the printed
    // list below shows.
    ExtensionMethodsList::SwapRange(list, {0, 0}, {8, 9});
    EXPECT_TRUE(Log::Contains("out of range : 9 > 9"));
    EXPECT_EQ(ExtensionMethodsList::ToString(list, true), "[a,F,G,H,d,e,B,C,i]");
    // Nine distinct values out of nine must be the whole list in some order. Ten cannot be had,
    // and the result is empty.
    EXPECT_THAT(*ExtensionMethodsList::GetDistinctRandomValues(list, 9), testing::UnorderedElementsAreArray(list));
    EXPECT_TRUE(ExtensionMethodsList::ContainsAll(list, *ExtensionMethodsList::GetDistinctRandomValues(list, 4)));
    EXPECT_FALSE(ExtensionMethodsList::GetDistinctRandomValues(list, 10));
}

TEST_F(ToolsTest, EasesGoThroughTheirPublishedValues) {
    using namespace Easing::CalculationEasing;
    // EaseInQuad does not clamp its time: 10 + 10 * 2 * 2 is 50. Linear does, and stops at 20.
    EXPECT_FLOAT_EQ(EaseInQuad(10, 20, 2), 50);
    EXPECT_FLOAT_EQ(Linear(10, 20, 2), 20);
    EXPECT_NEAR(EaseOutBounce(0, 1, 0.5f), 0.765625f, 1e-5f);
    EXPECT_NEAR(EaseInOutBack(0, 1, 0.25f), -0.09968f, 1e-4f);
    // The derivative of 2 * t^3 at 0.5 is 6 * 0.25, which is 1.5.
    EXPECT_NEAR(EaseInCubicD(0, 2, 0.5f), 1.5f, 1e-2f);

    Easing::AnimationCurves& shelf = CreateObject().Add<Easing::AnimationCurves>();
    shelf.SetUpCurves();
    ASSERT_EQ(shelf.curves.Count(), 32);
    for (int i = 0; i < 32; ++i) {
        // Curves are looked up by the number of their Ease, so their order must match the enum.
        // The tolerance allows for a curve that only approximates its function.
        EXPECT_NEAR(shelf.curves[i].curve.At(0.37f), GetEasingFunction(Easing::Ease(i))(0, 1, 0.37f), 0.01f)
            << shelf.curves[i].name;
        EXPECT_EQ(shelf.curves[i].curve.At(1), 1) << shelf.curves[i].name;
    }
}

TEST_F(ToolsTest, BouncesEndAtTheScaleTheyFound) {
    SceneObject& coin = CreateObject().SetLocalScale(2).SetActive(false);
    TweenExtension::Bounce(coin, 0.5f, Ease::Linear, false, 9);
    // Before a frame has run, the coin is already active and at zero, so it cannot flash up at
    // full size.
    EXPECT_TRUE(coin.IsActive() && coin.LocalScale() == Vec3(0));
    RunSeconds(0.6f);
    EXPECT_EQ(coin.LocalScale(), Vec3(2));

    TweenExtension::CloseBounce(coin, 0.5f, true, false, 1);
    RunSeconds(1);
    EXPECT_EQ(coin.LocalScale(), Vec3(2.5f));
    RunSeconds(0.6f);
    // The old scale is put back once the coin is inactive, or a later activation would show it
    // shrunken.
    EXPECT_TRUE(!coin.IsActive() && coin.LocalScale() == Vec3(2));

    // Without a duration there is nothing to animate, but the coin must still be switched off.
    TweenExtension::CloseBounce(coin.SetActive(true), 0);
    RunFrames();
    EXPECT_FALSE(coin.IsActive());
}

// Counts the events it hears and can disable another listener in the middle of a delivery.
struct Ear : GameEventListener {
    int heard = 0;
    Ref<Ear> silences;

    void OnGameEvent(const GameEvent&) override {
        ++heard;
        if (silences) silences->SetEnabled(false);
    }
};

TEST_F(ToolsTest, TheBusCallsEachListenerOnceAndNoneThatHasJustLeft) {
    Ear &first = CreateObject().Add<Ear>(), &second = CreateObject().Add<Ear>();
    // The listener is already registered by being enabled, so this is a second registration and
    // must not make it hear events twice.
    EventRegister::EventStartListening<GameEvent>(first);
    GameEvent::Trigger("Bell");
    first.silences = second;
    // The first ear disables the second while the event is still going round, so the second stays
    // at 1.
    GameEvent::Trigger("Bell");
    first.SetEnabled(false);
    GameEvent::Trigger("Bell");
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
}

TEST_F(ToolsTest, TheDailyRewardComesDueOnlyOnceItsTimeIsStored) {
    Prefs::SetString(DailyRewardManager::PpkDailyReward, "rubbish");
    Clock::Shift(7 * 3600);
    // A stored time that cannot be read counts as not due, rather than as long past.
    EXPECT_FALSE(DailyRewardManager::Instance().CanRewardNow());
    DailyRewardManager::Instance().ResetNextRewardTime();

    Relaunch();
    Clock::Shift(13 * 3600 - 1);
    EXPECT_FALSE(DailyRewardManager::Instance().CanRewardNow());
    // The two shifts since the relaunch add up to thirteen hours. One second less was too early,
    // so the reward comes due on the exact second.
    Clock::Shift(1);
    EXPECT_TRUE(DailyRewardManager::Instance().CanRewardNow());
}

TEST_F(ToolsTest, GatesAndHeroesConvertByNameNotByNumber) {
    for (int i = 0; i < UnlockableHeroCount; ++i) EXPECT_EQ(HeroOf(GateEnumType(i)), SuperHeroType(i));
    EXPECT_EQ(GateOf(SuperHeroType::BruntBadView), GateEnumType::BruntBadView);
    // These gates stand for no particular hero, and the two heroes below have no gate, so the
    // conversions return nothing instead of casting the number.
    EXPECT_FALSE(HeroOf(GateEnumType::RandomSuperHero) || HeroOf(GateEnumType::Damage));
    EXPECT_FALSE(GateOf(SuperHeroType::Null) || GateOf(SuperHeroType::Glace));
}

}  // namespace
