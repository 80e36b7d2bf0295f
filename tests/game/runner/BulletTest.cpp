/*
 * Fires bullets from the row's hands and follows them from the fire point until they are inactive
 * again. What a shot does depends on the hero worn and on shared switches such as splitting,
 * piercing and having reached the boss, which the tests set before they fire. Bullets are reused,
 * so two tests shoot again on purpose and expect the same object back without traces of its last
 * flight.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/behaviours/Follower.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/SpiderBossHand.h"
#include "game/runner/bullets/ReturningBullets.h"
#include "game/runner/player/BuffManager.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

class BulletTest : public RowTest {
protected:
    // The menu is booted first, because the row has to exist before its range can be set.
    void SetUp() override {
        BootToMenu();
        Row()._rangeMultiplier = 0.5f;  // The reaches below are for a range of 9.
    }

    // Leaves the row with one hand, so HandAt(0) is the shooter, and gives the change a frame to
    // take effect before a shot.
    void Become(SuperHeroType hero) {
        Row().SetWeapons(1, hero);
        RunFrames();
    }

    static bool IsOut(const Bullet& bullet) { return bullet.Object().IsActive(); }
};

TEST_F(BulletTest, EveryHeroShootsAboutItsRangeSinglyOrInAFanAndGetsAllBulletsBack) {
    for (int hero = 0; hero < RosterSize; ++hero) {
        for (const bool split : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, split {}", NameOf(SuperHeroType(hero)), split));
            Become(SuperHeroType(hero));
            BuffManager::Instance().BulletsCanSplit = split;
            Shoot(1.1f);
            const List<Ref<Bullet>> shots = Bullets();
            ASSERT_EQ(shots.Count(), split ? 2 : 1);

            const Vec3 start = HandAt(0).FirePoint()->Position();
            // Starts as a box of no size at the fire point, so its final size is the ground the
            // bullets covered.
            Bounds covered{start, start};
            bool couldHit = false;
            // Called again and again as the condition of RunUntil, it gathers the path and ends
            // once no bullet is out. It walks the list taken after the shot, because a fresh one
            // shrinks as they return.
            const auto allBack = [&] {
                for (const Ref<Bullet>& shot : shots) {
                    covered.Include(shot->Position());
                    couldHit |=
                        shot->Collider()->IsActiveAndEnabled() && shot->Collider()->WorldBounds().Size().x > 0.2f;
                }
                return Bullets().empty();
            };
            EXPECT_TRUE(RunUntil(allBack, 3));
            EXPECT_TRUE(couldHit);
            const float reach = shots[0].As<ReturningBullet>() ? 15.6f : 9;
            EXPECT_NEAR(covered.Size().z, reach, 1.7f) << "some are carried along before they fly";
            // A split shot flies as two, 85 degrees from the x axis on either side: a reach of 9
            // spreads them by 2 * 9 * cos(85°), about 1.57. A single shot must not stray sideways.
            EXPECT_NEAR(covered.Size().x, split ? 2 * reach * std::cos(Radians(85)) : 0, 0.1f);
        }
    }
}

TEST_F(BulletTest, ALeftHandLagsByItsShareOfTheInterval) {
    HandAt(0).DelayMultiplier = 0.5f;
    HandAt(0).DelayMultiplierAnimationPoint = 1;
    HandAt(0).Fire(0.25f, false);
    HandAt(0).Fire(0.25f, true);

    // Half of the 0.25 second interval is 125 ms, the delay of the right shot. So none is out at
    // 0.1 seconds, one at 0.2 and both at 0.3.
    RunSeconds(0.1f);
    EXPECT_EQ(Bullets().Count(), 0);
    RunSeconds(0.1f);
    ASSERT_EQ(Bullets().Count(), 1);
    EXPECT_EQ(Bullets()[0]->ShootSide, ShootSide::Right);
    EXPECT_EQ(Bullets()[0]->Delay, 125);
    RunSeconds(0.1f);
    EXPECT_EQ(Bullets().Count(), 2);
}

TEST_F(BulletTest, AHitClosesABulletUnlessItPiercesAndItComesBackWithItsWake) {
    Become(SuperHeroType::Duskar);
    Bullet& bullet = Shoot();
    RunFrames(2);
    // The same bullet is hit twice, first with piercing on, which must leave it open, then with it
    // off, which closes it.
    BuffManager::Instance().CanPierce = true;
    bullet.OnHit();
    EXPECT_TRUE(bullet.Collider()->IsEnabled());

    BuffManager::Instance().CanPierce = false;
    bullet.OnHit();
    ParticleSystem& wake = *bullet.closeParticles.back();
    EXPECT_FALSE(bullet.Collider()->IsEnabled() || bullet.bulletMeshs[0]->IsActive());
    EXPECT_EQ(wake.settings.rate, 0);
    // A closed bullet stays active for about a second while its wake dies away: still out after
    // 0.9 seconds, back after 1.1. Only then can the next shot pick it up.
    RunSeconds(0.9f);
    EXPECT_TRUE(IsOut(bullet));
    RunSeconds(0.2f);

    ASSERT_EQ(&Shoot(), &bullet);
    EXPECT_GT(wake.settings.rate, 0);
    EXPECT_TRUE(bullet.bulletMeshs[0]->IsActive());
}

TEST_F(BulletTest, ShieldAndHammerRideInTheHandAndOnlyTheShieldPiercesOnItsWayBack) {
    const std::tuple<SuperHeroType, float, bool> cases[] = {{SuperHeroType::Aegisor, 0.45f, true},
                                                            {SuperHeroType::Volter, 0.75f, false}};
    BuffManager::Instance().CanPierce = true;
    for (const auto& [hero, holdSeconds, hitsReturning] : cases) {
        Become(hero);
        HandAt(0).DelayMultiplier = 1;
        auto& bullet = dynamic_cast<ReturningBullet&>(Shoot(0.5f));
        Row().Object().Move({1, 0, 0});
        // Looks 0.05 seconds before the hold ends. The row has just moved sideways by 1, so the
        // bullet must have followed the hand. By 0.1 seconds after the hold it has to be over 1
        // unit ahead.
        RunSeconds(holdSeconds - 0.05f);
        EXPECT_THAT(bullet.Position(), IsNear(HandAt(0).FirePoint()->Position(), 0.05f));
        RunSeconds(0.15f);
        EXPECT_GT(bullet.Position().z, HandAt(0).FirePoint()->Position().z + 1);

        // lerpFirePos marks the way back. Piercing is on for both heroes, so the difference in
        // their colliders comes from the bullet itself.
        ASSERT_TRUE(RunUntil([&] { return bullet.lerpFirePos; }, 1));
        EXPECT_EQ(bullet.Collider()->IsEnabled(), hitsReturning);
        ASSERT_TRUE(RunUntil([&] { return !IsOut(bullet); }, 1));
        EXPECT_LT(Distance(bullet.Position(), HandAt(0).FirePoint()->Position()), 0.5f);
    }
}

TEST_F(BulletTest, AHammerThrownAtTheBossLeavesTheHandWithItsCollider) {
    Become(SuperHeroType::Volter);
    Row().reachedBoss = true;
    Row().bossHitPos = {0, 2, 50};
    auto& hammer = dynamic_cast<VolterBullet&>(Shoot());
    RunSeconds(1);
    EXPECT_GT(hammer.Position().z, 40);
    EXPECT_EQ(hammer.Collider()->size, hammer.colliderSize);
}

TEST_F(BulletTest, AStarTakenTwiceInAMomentStillGrowsToFullSize) {
    Become(SuperHeroType::Duskar);
    Bullet& star = Shoot();
    RunFrames();
    // Sends the star back a frame after it was fired and takes it again at once, so that its
    // second growth begins while the first may still be under way.
    star.DestroyDelay();
    ASSERT_EQ(&Shoot(), &star);
    RunSeconds(0.2f);
    EXPECT_THAT(star.Object().LocalScale(), IsNear(HandAt(0).Bullet()->Object().LocalScale()));
}

TEST_F(BulletTest, InMarketingModeRocketsWithoutAHandFlyStraightAhead) {
    CpiManager::Instance().CpiModeActive = CpiManager::Instance().BulletsMoveForward = true;
    Become(SuperHeroType::Ferrox);
    // Taken from Ferrox's hand before the row turns into Weblin, whose hand then launches it.
    const Ref<SceneObject> rocket = HandAt(0).Bullet()->Object();
    Become(SuperHeroType::Weblin);
    SpiderBossHand& launcher = HandAt(0).Object().Add<SpiderBossHand>();
    launcher.shootRocket = true;
    launcher.rocketShootPoint1 = launcher.rocketShootPoint2 = HandAt(0).FirePoint();
    launcher.rocketBullet = rocket;

    Shoot();
    RunSeconds(0.2f);
    ASSERT_EQ(Bullets().Count(), 3);
    for (const Ref<Bullet>& bullet : Bullets()) EXPECT_GT(bullet->Position().z, 3);
}

}  // namespace
