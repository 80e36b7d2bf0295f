/*
 * Checks the long countdown's wording on its own, and then the energy and double hand timers as
 * they are drawn in the menu at several screen sizes. The second part compares each timer's text
 * with the texts found in sight, so a timer that is set correctly but hidden, tiny or cut off
 * fails.
 */
#include "game/core/interface/CountdownText.h"
#include "game/services/energy/EnergyManager.h"
#include "game/services/offers/DoubleHandManager.h"
#include "support/GameTest.h"
#include "support/TextsInSight.h"

using namespace engine;

namespace {

TEST(LongCountdownText, StaysShortHoweverFarTheEndIs) {
    // Below an hour, seconds are rounded to the nearest, so 299.6 gives 05:00. From an hour on the
    // rest is cut off: 86399 is one second short of a day and reads 23h 59m. From a hundred days
    // the text stops growing, and a time already past reads as zero.
    const std::pair<double, const char*> cases[] = {{299.6, "05:00"},
                                                    {3599.4, "59:59"},
                                                    {3600, "1h 00m"},
                                                    {86399, "23h 59m"},
                                                    {86400 * 3 + 3600 * 4 + 59, "3d 04h"},
                                                    {86400.0 * 99 + 1, "99d 00h"},
                                                    {86400.0 * 100, "99d+"},
                                                    {2.5e14, "99d+"},
                                                    {-30, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LongCountdownText(seconds), text) << seconds;
}

class TimersTest : public GameTest {};

TEST_F(TimersTest, TheEnergyAndDoubleHandTimersAreReadableAndInSightAtEverySize) {
    // Energy below its maximum is what keeps the refill timer running, so it has a time to show.
    SaveStore::Save(EnergyManager::EnergySaveKey, 0);
    // As a save from a broken clock holds it.
    Prefs::SetString("AddHandActiveUntil", "31.12.9999 23:59");
    BootToMenu(AtLevel(7));
    const Text& energy = *EnergyManager::Instance()._energyTimerText;
    const Text& doubleHand = *DoubleHandManager::Instance()._buttonTexts.front();
    for (const Vec2& size : {Vec2(540, 960), Vec2(540, 1200), Vec2(768, 1024)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        RunSeconds(1.5f);
        EXPECT_EQ(doubleHand.text, "99d+");
        for (const Text* timer : {&energy, &doubleHand}) {
            const auto shown = texts_in_sight::All();
            // Searches by the text itself, which ties what the timer holds to what is drawn on the
            // screen.
            const auto it = std::ranges::find(shown, timer->text, &texts_in_sight::Shown::text);
            ASSERT_NE(it, shown.end()) << timer->text << " is not in sight";
            EXPECT_GE(it->pixels, 20) << timer->text;
            EXPECT_GE(it->box.min.x, 0) << timer->text;
            EXPECT_LE(it->box.max.x, size.x) << timer->text;
        }
        // No two texts may run into each other, which a countdown that grew too long would cause
        // first.
        EXPECT_THAT(texts_in_sight::Crossing(), testing::IsEmpty());
    }
}

}  // namespace
