/*
 * Checks the shop's free deals: coins, energy and gems renew daily, the skip ticket weekly, and a
 * dot on the shop button tells of a deal that waits. The bool handed to the deal methods is true
 * for the claim that costs a video. Tests move the clock between claims, since a claim is
 * remembered by its date.
 */
#include "game/services/offers/FreeDealsManager.h"

#include "game/services/energy/EnergyManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class FreeDealsTest : public GameTest {
protected:
    static FreeDealsManager& Deals() { return FreeDealsManager::Instance(); }
    static void SetClock(std::string_view time) { Clock::Set(DateTime::Parse(time)); }
    static bool Offers(std::string_view button) { return FindTapTarget(button).state == TapTarget::State::Reachable; }

    void BootToShop() {
        GameData record = AtLevel(5);
        record.WeaponMaxIndex = 2;
        BootToMenu(record);
        Tap("ShopTab");
    }
};

TEST_F(FreeDealsTest, ADailyDealIsFreeThenCostsAVideoThenWaitsForMidnight) {
    BootToShop();
    EXPECT_TRUE(Shows("x750"));
    Tap("FreeCoins");
    EXPECT_EQ(Data().Coins, 750);
    Tap("VideoCoins");
    ASSERT_TRUE(RunUntil([] { return Data().Coins == 1500; }, 10));

    Relaunch();
    SetClock("2027-01-01T23:59:00");
    Boot();
    Tap("ShopTab");
    EXPECT_EQ(Data().Coins, 1500);
    EXPECT_FALSE(Offers("FreeCoins") || Offers("VideoCoins"));
    // Only the tens of the seconds are matched, because a few frames have passed since 23:59:00.
    EXPECT_TRUE(Shows("0h 0m 5"));

    Clock::Shift(120);
    RunFrames();
    EXPECT_TRUE(Offers("FreeCoins"));
}

TEST_F(FreeDealsTest, TheWeeklyTicketCannotBeBoughtWithATicketAndIsBackOnMonday) {
    BootToShop();
    Deals().RewardSkipIt(false);
    SetClock("2027-01-06T10:00:00");  // A Wednesday.
    Tap("VideoTicket");
    // The ticket in hand must not be spent to skip the video; the second one arrives when the
    // video ends.
    EXPECT_EQ(Data().SkipIt, 1);
    ASSERT_TRUE(RunUntil([] { return Data().SkipIt == 2; }, 10));
    RunFrames();
    EXPECT_TRUE(Shows("4d 13h 59m"));

    SetClock("2027-01-10T18:56:47");
    EXPECT_FALSE(Deals().CanGetSkipIt(true));
    EXPECT_EQ(Deals().GetWeekString(), "5h 3m 12s");
    // A clock set back before the claim must not renew the deal; only the next Monday does.
    SetClock("2026-12-01T00:00:00");
    EXPECT_FALSE(Deals().CanGetSkipIt(true));
    SetClock("2027-01-11T00:00:00");
    EXPECT_TRUE(Deals().CanGetSkipIt(true));
}

TEST_F(FreeDealsTest, TheDotNeedsASecondHandAndADealThatWaits) {
    SaveStore::Save("LastFreeGemDate", std::string("2027-13-45"));
    BootToMenu(AtLevel(2));
    const Ref<SceneObject> dot = Deals()._shopBtnNotDot;
    EXPECT_FALSE(dot->IsActive());
    EXPECT_TRUE(Deals().CanGetGem(false)) << "a date that cannot be read is no claim";

    Data().WeaponMaxIndex = 1;
    for (const bool rv : {false, true}) {
        // No frame runs between these claims and the check, so the claims themselves have to
        // refresh the dot. Both energy claims together add 4 to the full 15, and the two gem
        // claims add 200.
        Deals().RewardEnergy(rv);
        Deals().RewardMoney(rv);
        Deals().RewardGem(rv);
    }
    EXPECT_TRUE(dot->IsActive());
    Deals().RewardSkipIt(true);
    EXPECT_FALSE(dot->IsActive());
    EXPECT_EQ(EnergyManager::Instance().CurrentEnergy(), 19);
    EXPECT_EQ(Data().Diamonds, 200);
}

}  // namespace
