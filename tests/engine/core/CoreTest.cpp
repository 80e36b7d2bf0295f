/*
 * Pins down the rules of the engine's basic helpers: rotations, colour packing, number formatting
 * and parsing, seeded random numbers, the clock and events. The maths and number tests are plain
 * calls compared with values worked out by hand. The clock and event tests use the engine fixture,
 * because they depend on its time, its scene objects and its handling of faults.
 */
#include <set>

#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(Math, AnglesApplyZThenXThenYAndReadBackPositive) {
    EXPECT_THAT(Euler(0, 90, 0) * axis::Forward, IsNear(axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * axis::Forward, IsNear(axis::Down));
    // Z turns right to up, X then turns up to forward, and Y turns forward back to right. Another
    // order would end on a different axis.
    EXPECT_THAT(Euler(90, 90, 90) * axis::Right, IsNear(axis::Right));
    EXPECT_THAT(EulerAngles(Euler(-20, 200, -1)), IsNear({340, 200, 359}, 0.01f));
    // At 90 degrees about X the Y and Z turns share an axis, so many sets of angles describe one
    // rotation. The rotations are compared, not the numbers.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.05f);
}

TEST(Math, DegenerateInputGivesNoNaN) {
    // Directions and axes that are zero or infinite must yield no turn at all, so forward stays
    // forward.
    for (Quat turn :
         {LookRotation({}), LookRotation({0, 0, Infinity}), AngleAxis(45, {}), FromToRotation({}, axis::Up)}) {
        EXPECT_THAT(turn * axis::Forward, IsNear(axis::Forward));
    }
    // Looking straight up leaves no natural side direction, and the opposite vectors below have a
    // cross product of zero; both need a way round a division by zero.
    EXPECT_THAT(LookRotation(axis::Up) * axis::Forward, IsNear(axis::Up));
    EXPECT_THAT(FromToRotation(axis::Up, axis::Down) * axis::Up, IsNear(axis::Down));
}

TEST(Math, ColoursPackEachChannelToItsNearestByteWithHalvesUp) {
    // The rule one channel at a time, against which every channel of a packed colour is checked, on the steps of a
    // byte, their halves and beyond either end.
    const auto byte = [](float channel) { return uint32_t(Clamp01(channel) * 510 + 1) / 2; };
    // 1020 is 4 × 255, so each step is a quarter of a byte and the range reaches past both 0 and
    // 1. Step 2 is half a byte: the rule gives (1 + 1) / 2 = 1, rounded up.
    for (int step = -600; step <= 1200; ++step) {
        const float value = float(step) / 1020;
        const Color color{value, 1 - value, value / 2, value * 3};
        EXPECT_EQ(color.Pack(), byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24)
            << value;
    }
    // Red sits in the lowest byte and alpha in the highest. The halves 0.5, 1.5 and 254.5 become
    // 1, 2 and 255, while negative zero stays 0.
    EXPECT_EQ((Color{0.5f / 255, 1.5f / 255, -0.0f, 254.5f / 255}.Pack()), 0xff000201u);
    EXPECT_EQ((Color{0, 2, -Infinity, Infinity}.Pack()), 0xff00ff00u);
}

TEST(Numbers, HalvesRoundToEvenAndPatternsAreFollowed) {
    // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour, and a value too large for an
    // int stops at INT_MAX.
    EXPECT_THAT((std::array{RoundToInt(2.5f), RoundToInt(3.5f), RoundToInt(-0.5f), RoundToInt(1e20f)}),
                testing::ElementsAre(2, 4, 0, INT_MAX));
    // A # digit disappears when it is zero, while a 0 digit stays. A negative number that rounds
    // to zero loses its minus sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2, "0.#", "2"},   {2.26, "0.#", "2.3"},    {10, "0.#", "10"},    {5, "0.0", "5.0"},
        {7, "000", "007"}, {-1.5, "00.0", "-01.5"}, {-0.01, "0.0", "0.0"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "12x", "99999999999", "+-1"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(ParseFloat("nan"), std::nullopt);
}

TEST(Random, IntegersLeaveOutTheUpperBoundAndASeedRepeats) {
    Generator first(7), again(7), other(8);
    std::set<int> seen;
    // The seed is fixed, so these 200 draws are the same on each run and must hit all four values.
    for (int i = 0; i < 200; ++i) seen.insert(other.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(other.Range(4, 4), 4);
    EXPECT_EQ(first.Next(), again.Next());
    EXPECT_NE(first.Next(), Generator(8).Next());
}

using ClockTest = EngineTest;

TEST_F(ClockTest, GoesByUnscaledTimeAndReadsBackWhatItWrites) {
    // The clock moves on although the time scale is 0, which the two seconds in the text below
    // show. The shift of ten hours back also crosses midnight and the year's end.
    Time::SetScale(0);
    RunSeconds(2);
    Clock::Shift(-10 * 3600);
    EXPECT_EQ(Clock::Local().ToString(), "2026-12-31T23:00:02.000");
    EXPECT_EQ(DateTime::Parse(Clock::Local().ToString()), Clock::Local());
    for (const char* text : {"", "2027-02-30T00:00:00", "2027-01-01T24:00:00", "2027-01-01 09:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

struct Listener : Component {
    void Hear(std::string* heard) { *heard += Object().Name(); }
};

using EventTest = EngineTest;

TEST_F(EventTest, ARaiseGoesThroughTheListAsItWas) {
    Event<std::string*> event;
    auto &a = CreateObject("a").Add<Listener>(), &b = CreateObject("b").Add<Listener>(),
         &c = CreateObject("c").Add<Listener>();
    event.Join(a, &Listener::Hear);
    // This listener belongs to a, so Leave(&a) removes it along with a's Hear. The raise in
    // progress still reaches b and does not yet reach c, giving "ab"; the second reaches c alone,
    // and the third, after c is destroyed, nobody.
    event.Join(a, [&] {
        event.Leave(&a);
        event.Leave(&b, &Listener::Hear);
        event.Join(c, &Listener::Hear);
    });
    event.Join(b, &Listener::Hear);

    std::string heard;
    event.Raise(&heard);
    event.Raise(&heard);
    c.Object().Destroy();
    RunFrames();
    event.Raise(&heard);
    EXPECT_EQ(heard, "abc");
}

TEST_F(EventTest, AFaultInOneListenerSparesTheNext) {
    Event<> event;
    bool reached = false;
    // Indexing an empty list raises the fault. Raise must contain it and go on to the next
    // listener, and the fixture is told below to expect exactly one.
    event.Join([] { List<int>()[0]++; });
    event.Join([&] { reached = true; });
    event.Raise();
    EXPECT_TRUE(reached);
    expectedFaults = 1;
}

}  // namespace
