/*
 * Plays the end of a level: rows of money tanks, the pickups they drop, the finish line, the wall
 * before the prize, and gaps in the road. Tank tests place a finish and hit its tanks directly,
 * while the others mostly let a live row run into what was placed, with the obstacle feed switched
 * off. The hero indices in the saved data bear on tank power, boss and prize, so they are set
 * before the finish is placed or a tank reset. Finishes are pooled, and a reused one has to come
 * back complete.
 */
#include "content/templates/targets/Finish.h"

#include "content/templates/targets/Gaps.h"
#include "engine/Ui.h"
#include "game/core/level/Spawner.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/finish/FinishLine.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/Gem.h"
#include "game/runner/finish/Money.h"
#include "game/runner/finish/MoneyTank.h"
#include "game/runner/hands/Hand.h"
#include "support/TargetTest.h"

using namespace engine;

namespace {

class FinishTest : public TargetTest {
protected:
    FinishTest() { BootToMenu(AtLevel(2)); }

    /// A run on an empty road, with the finish just ahead.
    FinishRoad& RunAtFinish() {
        StartRun();
        Game().ObstacleSpawner->SetEnabled(false);
        return Place<FinishRoad>(templates::Finish(), {0, 1, 8});
    }
    // The tanks are stored in one list, three to a row, so row 2 has its middle tank at index 3 *
    // 2 + 1 = 7.
    static MoneyTank& MiddleTank(FinishRoad& finish, int row) { return *finish._moneyTanks[3 * row + 1]; }
    static Pickup& PickupOn(MoneyTank& tank) { return *tank.GetInChildren<Pickup>(); }
};

TEST_F(FinishTest, TanksGrowTougherAndSufferMostFromTheNewestHero) {
    MoneyTank& third = MiddleTank(Place<FinishRoad>(templates::Finish()), 2);
    EXPECT_EQ(third._powerText->text, "30");
    EXPECT_TRUE(Shoot(third, 1, {.damage = 3}));
    // A bullet of damage 3 takes 6 off the tank's 30.
    EXPECT_EQ(third._powerText->text, "24");

    Data().WeaponMaxIndex = 2;
    third.ResetTank();
    EXPECT_EQ(third._powerText->text, "60");
    Shoot(third, 1, {.damage = 3});
    // The same bullet now takes 32 off a tank of 60, where it took 6 off one of 30.
    EXPECT_EQ(third._powerText->text, "28");

    // Rockets are counted apart from the power: the third one fells the tank, although its text
    // still reads 28.
    for (const bool standsAfter : {true, true, false}) {
        EXPECT_FALSE(ShootRocket(third));
        EXPECT_EQ(third.Object().IsActive(), standsAfter);
    }
    EXPECT_EQ(third._powerText->text, "28");
}

TEST_F(FinishTest, ABrokenTankDropsItsPickupAndTakesItBackForTheNextRun) {
    Data().WeaponIndex = 3;
    FinishRoad& finish = Place<FinishRoad>(templates::Finish());
    MoneyTank& tank = MiddleTank(finish, 2);
    // The pickup may be a coin worth 15 or a gem worth 3, so the round is repeated to meet both
    // kinds and to reuse the same finish many times.
    for (int run = 0; run < 12; ++run) {
        Pickup& pickup = PickupOn(tank);
        // A pickup that was dropped in the round before must be back in its tank at full size.
        EXPECT_THAT(pickup.Object().Scale(), IsNear(Vec3(1)));
        const Ref<Money> coin = pickup.Get<Money>();
        EXPECT_EQ(coin ? coin->Value() : pickup.Get<Gem>()->Value(), coin ? 15 : 3);

        Shoot(tank, 1, {.damage = 1});
        RunSeconds(0.15f);
        Shoot(tank, 1, {.damage = 100});
        RunSeconds(1.1f);
        EXPECT_THAT(pickup.Position(), IsNear({0, 1.074f, tank.Position().z}));
        Pool(finish);
        // The same address proves that the pool handed out the used finish again; it also keeps
        // the tank reference meaningful for the next round.
        ASSERT_EQ(&Place<FinishRoad>(templates::Finish()), &finish);
        // Still one child after each reuse, so prizes do not pile up in the container.
        EXPECT_EQ(finish._weaponContainer->ChildCount(), 1);
    }

    tank._moneyPrefab->SetValue(2);
    EXPECT_EQ(tank._moneyPrefab->Value(), 7) << "never less than a human pays";
}

TEST_F(FinishTest, TheRowCollectsWhatItBreaksAndWinsAtTheFirstStandingTank) {
    FinishRoad& finish = RunAtFinish();
    Pickup& pickup = PickupOn(MiddleTank(finish, 0));
    MiddleTank(finish, 0).OnDestroyed();
    // Without fire the middle tank of the second row stays up, and the row has to win in front of
    // it.
    Row().StopFire();
    ASSERT_TRUE(RunUntilState(GameStateName::Win, 10));
    EXPECT_TRUE(finish.GetInChildren<FinishLine>()->_confettis[0]->IsActive());
    EXPECT_FALSE(pickup.Object().IsActive());
    EXPECT_LT(Row().Position().z, MiddleTank(finish, 1).Position().z);
    EXPECT_EQ(Data().WeaponMaxIndex, 0);
    EXPECT_FALSE(finish._prize->IsActive()) << "its sign would show from behind the win screen";
}

// From the second hero on a boss stands behind the finish, and a row that is maxed out can still win the prize.
TEST_F(FinishTest, OnlyTheWallKeepsTheRowFromThePrizeEvenWithABossBehindIt) {
    for (const int hero : {0, 1}) {
        for (const bool wallRises : {true, false}) {
            SCOPED_TRACE(fmt::format("hero {}, wall {}", hero, wallRises));
            GameData record = AtLevel(2);
            record.WeaponIndex = record.WeaponMaxIndex = hero;
            // The game is started afresh for each combination, so that the boss and the hero index
            // of the last one cannot leak into this one.
            Relaunch();
            BootToMenu(record);
            FinishRoad& finish = RunAtFinish();
            EXPECT_EQ(bool(BossManager::instance), hero > 0);
            if (hero == 0) {
                EXPECT_EQ(finish._weapon->SuperHeroType, SuperHeroType::Gauntor);
            }
            for (const Ref<MoneyTank>& tank : finish._moneyTanks) {
                // This has to happen before OnDestroyed, which raises the wall. The &= can take
                // the flag away from a tank but never gives it to one that had none.
                tank->_activateInvisibleWall &= wallRises;
                tank->OnDestroyed();
            }
            EXPECT_EQ(finish._maxLevelWall->IsActive(), wallRises);
            // With hero 1 and the wall up, the row goes on to the boss. In the other three
            // combinations it wins without meeting one.
            if (wallRises && hero > 0) {
                EXPECT_TRUE(RunUntil([] { return Row().reachedBoss; }, 15));  // The wall counts as a tank.
            } else {
                ASSERT_TRUE(RunUntilState(GameStateName::Win, 15));
                EXPECT_FALSE(Row().reachedBoss);
            }
            // The prize is the next hero: without the wall the index goes from 0 to 1 or from 1 to
            // 2, and with it the index stays.
            EXPECT_EQ(Data().WeaponMaxIndex, hero + (wallRises ? 0 : 1));
        }
    }
}

TEST_F(FinishTest, TheLineStopsTheFeedUnlessAMarketingSceneWantsIt) {
    FinishLine& line = *Place<FinishRoad>(templates::Finish()).GetInChildren<FinishLine>();
    auto& spawner = *Game().ObstacleSpawner;
    CpiManager::Instance().StopObstacleSpawnerOnFinish = false;
    for (const bool marketing : {false, true}) {
        CpiManager::Instance().CpiModeActive = marketing;
        // Switched on again for each turn, because the first turn ends with the feed stopped.
        spawner.SetEnabled(true);
        // The contact is sent by hand, with the spawner's own collider as the one that meets the
        // line, so nothing has to move there.
        Component::SendTrigger(line.Object(), *spawner.Get<Collider>(), true);
        EXPECT_EQ(spawner.IsEnabled(), marketing);
    }
}

TEST_F(FinishTest, AGapLosesTheLevelOnlyForARowThatIsOverIt) {
    StartRun();
    Game().ObstacleSpawner->SetEnabled(false);
    // The wide gap at z 5 lies to the side and must be passed unharmed; the one at z 12 lies in
    // the row's path. The row's final z tells which of them ended the run.
    PoolOf(templates::WideGap()).Get({1.12f, 1, 5});
    PoolOf(templates::Gap()).Get({0, 1, 12});
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 6));
    EXPECT_NEAR(Row().Position().z, 12, 1.5f);
    Tap("Restart");
    EXPECT_TRUE(RunUntilState(GameStateName::Loadout, 3));
    // A lost level is played again, so the number stays at 2.
    EXPECT_EQ(Data().Level, 2);
}

}  // namespace
