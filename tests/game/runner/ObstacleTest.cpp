/*
 * Places the obstacles of the road one at a time, hits them with bullets, rockets, TNT or the row
 * itself, and checks damage, payment and effects. Most tests then put the obstacle through Reuse,
 * which empties the pools and takes the same object out again, and repeat the check, because a
 * pooled object must start its next life whole. Reusing it early, while pieces still fly or a
 * delayed return is pending, is the harder case, so many loops run over a short and a long wait.
 */
#include "content/templates/obstacles/Obstacles.h"
#include "content/templates/targets/Gates.h"
#include "content/templates/targets/Humans.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/level/Spawner.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/finish/Money.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/obstacles/BridgeObstacle.h"
#include "game/runner/obstacles/BulletGate.h"
#include "game/runner/obstacles/Crystal.h"
#include "game/runner/obstacles/GateBarrier.h"
#include "game/runner/obstacles/MotorThief.h"
#include "game/runner/obstacles/SpeedPlatform.h"
#include "game/runner/obstacles/ThiefGun.h"
#include "game/runner/obstacles/Tnt.h"
#include "game/runner/obstacles/Truck.h"
#include "game/runner/player/BuffManager.h"
#include "game/runner/targets/Human.h"
#include "support/TargetTest.h"

using namespace engine;
using namespace templates;

namespace {

class ObstacleTest : public TargetTest {
protected:
    ObstacleTest() { BootToMenu(AtLevel(2)); }

    // This counts the Money objects found in the scene, not a balance. Tests can expect exact
    // numbers in each round because Reuse frees the pools, and with them the coins of the round
    // before.
    static int Coins() { return FindAll<Money>().Count(); }
    static void SetElement(int level) {
        ElementModeManager& elements = ElementModeManager::Instance();
        elements.Run(elements.EnableElementMode(level));
    }
    /// The same object, out of its pool again.
    void Reuse(Component& target) {
        // The component may sit on a child, so the root is what gets pooled. A failed ASSERT here
        // leaves this helper but not the calling test, which then goes on with whatever object it
        // holds.
        LevelManager::Instance().FreePools();
        SceneObject& root = target.Object().Root();
        ASSERT_EQ(&PoolOf(root).Get(Spot), &root);
        RunFrames();
    }
    /// On the road before the row, which stands at the origin.
    static Vec3 Ahead(float z) { return {Row().Position().x, 1, Row().Position().z + z}; }
};

TEST_F(ObstacleTest, ABridgeLosesOnePieceForEachTenDamageAndPaysForEach) {
    struct Case {
        Shot shot;
        int taken;
        bool isMarketing = false;
    };
    BridgeObstacle& bridge = Place<BridgeObstacle>(TimberBridge());
    const int all = bridge.eplodeables.Count();
    // The numbers fit a damage that is rounded first and then divided by ten without remainder:
    // 19.4 becomes 19 and takes one piece, 19.5 becomes 20 and takes two. A shot of 5 still takes
    // one, 500 is capped at the whole bridge, and Glace takes none. In marketing mode 4 damage
    // takes four pieces.
    for (const auto& [shot, taken, isMarketing] :
         {Case{{SuperHeroType::Ferrox, 5}, 1}, Case{{SuperHeroType::Ferrox, 19.4f}, 1},
          Case{{SuperHeroType::Tidor, 19.5f}, 2}, Case{{SuperHeroType::Weblin, 30}, 3},
          Case{{SuperHeroType::Ferrox, 500}, all}, Case{{SuperHeroType::Glace, 50}, 0},
          Case{{SuperHeroType::Ferrox, 4}, 4, true}}) {
        SCOPED_TRACE(shot.damage);
        CpiManager::Instance().CpiModeActive = isMarketing;
        // The nearest pieces must be asked for before the shot, since the shot removes them from
        // the list being searched.
        const auto nearest = bridge.FindClosestEP(Spot + Vec3(0, 0.5f, -0.4f), taken);
        EXPECT_TRUE(Shoot(bridge, 1, shot));
        EXPECT_EQ(bridge.eplodeables.Count(), all - taken);
        for (const Ref<Eplodeable>& piece : nearest) EXPECT_FALSE(bridge.eplodeables.Contains(piece));
        EXPECT_EQ(Coins(), taken);
        EXPECT_EQ(bridge.mCollider->IsEnabled(), taken < all);
        Reuse(bridge);
        EXPECT_EQ(bridge.Object().GetAllInChildren<Eplodeable>().Count(), all);
    }
}

TEST_F(ObstacleTest, WeblinRebuildsABridgeWhichHasFallenAgainWithoutItsLinesWhenReused) {
    BridgeObstacle& bridge = Place<BridgeObstacle>(StoneBridge());
    // This is a copy, because shots take pieces out of the bridge's own list.
    const auto pieces = bridge.eplodeables;
    // After 1.1 seconds the rebuilding is done and the pieces sit on their joints. The waits of
    // 0.5 and 0.1 seconds cut it short, and the reused bridge must still drop its pieces and keep
    // no line, not even an inactive one.
    for (const float seconds : {1.1f, 0.5f, 0.1f}) {
        Shoot(bridge, 1, {SuperHeroType::Weblin, 500});
        RunSeconds(seconds);
        if (seconds > 1) {
            for (const Ref<Eplodeable>& piece : pieces)
                EXPECT_THAT(piece->Position(), IsNear(piece->jointedPoint->Position()));
        }
        Reuse(bridge);
        RunSeconds(1);
        EXPECT_FALSE(bridge.GetInChildren<LineRenderer>(Inactive::Include));
        for (const Ref<Eplodeable>& piece : pieces) EXPECT_LT(piece->Position().y, Spot.y + 1) << seconds;
    }
}

TEST_F(ObstacleTest, ABridgeGetsByWithOneLayoutOrNoneAndComesBackFromAFever) {
    BridgeObstacle& bridge = Place<BridgeObstacle>(TimberBridge());
    FeverModeManager& fever = FeverModeManager::Instance();
    fever._isInFeverMode = true;
    fever.FeverLevel = 2;
    Shoot(bridge);
    // Fever is switched off before the bridge is reused, so its next lives start outside it. The
    // effect checked below sits at index 1 for fever level 2.
    fever._isInFeverMode = false;
    EXPECT_FALSE(bridge.GetInChildren<Eplodeable>());
    EXPECT_TRUE(bridge._feverParticles[1].FeverParticleList.back()->Object().IsActive());

    BrokenParts& parts = *bridge.GetInChildren<BrokenParts>();
    // With one layout there is nothing to choose between, and with none there is nothing to choose
    // from; in both cases the pieces must start on their joints.
    for (const size_t layouts : {1, 0}) {
        parts.simulatedShapes.resize(layouts);
        Reuse(bridge);
        const Eplodeable& piece = *bridge.GetInChildren<Eplodeable>();
        EXPECT_THAT(piece.Position(), IsNear(piece.jointedPoint->Position()));
        EXPECT_FALSE(bridge.GetInChildren<ParticleSystem>());
    }
}

TEST_F(ObstacleTest, ABarrierOfSixBricksFallsWithItsLastAndIsBuiltAgain) {
    GateBarrier& barrier = Place<GateBarrier>(*GateBarriers()[0]);
    ASSERT_EQ(barrier._parts.Count(), 6);
    // Bullets needed are the six bricks divided by the drop per hit, rounded up: 2 per hit takes
    // three bullets, 4 per hit takes two, the second finding just two bricks left. One bullet
    // fewer must leave the barrier standing.
    for (const auto& [perHit, bullets] : {std::pair(2, 3), std::pair(4, 2)}) {
        barrier._dropCountPerHit = perHit;
        EXPECT_TRUE(Shoot(barrier, bullets - 1));
        EXPECT_FALSE(barrier.Destroyed());
        Shoot(barrier);
        EXPECT_TRUE(barrier.Destroyed());
        // Reuse comes half a second into the fall. If clearing up the old bricks went on into the
        // new life, fewer than six bodies would be left after the 2 seconds below.
        RunSeconds(0.5f);
        Reuse(barrier);
        RunSeconds(2);
        EXPECT_EQ(barrier.Object().GetAllInChildren<RigidBody>().Count(), 6);
    }
    // With no bricks dropped per hit, bullets alone cannot bring the barrier down, but a rocket
    // ignores that number. ShootRocket returns false even though the barrier falls, so its result
    // does not tell whether the target was destroyed.
    barrier._dropCountPerHit = 0;
    Shoot(barrier, 9);
    EXPECT_FALSE(barrier.Destroyed());
    EXPECT_FALSE(ShootRocket(barrier));
    EXPECT_TRUE(barrier.Destroyed());
}

TEST_F(ObstacleTest, AKegSetsOffItsNeighbourAndWrecksWhatIsNear) {
    Tnt &shot = Place<Tnt>(TntKeg()), &chained = Place<Tnt>(TntKeg(), Spot + axis::Right * 2.0f);
    Tnt& damp = Place<Tnt>(TntKeg(), Spot + axis::Left * 2.0f);
    // Both neighbours stand 2 units from the keg that is shot, so this flag alone explains why one
    // goes off and the other does not.
    damp._canChain = false;
    Truck& truck = Place<Truck>(ThiefTruck(), Spot + axis::Forward * 6.0f);
    EXPECT_TRUE(Shoot(shot));
    RunSeconds(0.2f);
    EXPECT_TRUE(chained.BlastParticle->IsActive());
    EXPECT_FALSE(damp.BlastParticle->IsActive());
    EXPECT_TRUE(truck.BlastParticle->IsActive());
    EXPECT_EQ(Coins(), int(truck.Health));

    RunSeconds(1);
    EXPECT_FALSE(shot.Object().IsActive() || chained.Object().IsActive());
    Tnt& again = Place<Tnt>(TntKeg());
    EXPECT_TRUE(again._tntView->IsActive() && again._collider->IsEnabled() &&
                !again._blastCollider->IsActiveAndEnabled());

    // The keg is pooled right after it was hit. The 1.5 seconds below outlast the 1.2 in which the
    // kegs above had vanished, so a return still pending from the first life would show.
    Shoot(again);
    Pool(again);
    ASSERT_EQ(&Place<Tnt>(TntKeg()), &again);
    RunSeconds(1.5f);
    EXPECT_TRUE(again.Object().IsActive()) << "the return that followed its blast is void";
}

TEST_F(ObstacleTest, ATruckPaysForItsHealthAndIsWholeAgainHoweverItEnded) {
    Truck& truck = Place<Truck>(ThiefTruck());
    const int health = int(truck.Health);
    // The seat is measured relative to the truck and before any damage, as the reference for every
    // later life.
    const Vec3 seat = truck.insideHumans[1]->HipsRidigbody->Position() - truck.Position();
    // The frozen ending stands last because nothing here sets the element back; an ending listed
    // after it would also run in ice mode.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"shot", [&] { Shoot(truck, health); }},
        {"cut",
         [&] {
             Shoot(truck, health, {SuperHeroType::Rakken, 1, Tags::RakkenBullet});
         }},
        {"fever", [&] { ShootRocket(truck); }},
        {"blast", [&] { Touch(truck, Layers::TNT); }},
        {"frozen", [&] { SetElement(ElementModeManager::IceLevel), Shoot(truck, health); }},
    };
    for (const auto& [name, end] : endings) {
        // The truck is reused once while the wreck has barely begun and once after 6 seconds, when
        // the bodies have had time to go back to their own pools.
        for (const float lying : {0.1f, 6.0f}) {
            SCOPED_TRACE(fmt::format("{} {}", name, lying));
            end();
            EXPECT_EQ(Coins(), health);
            EXPECT_FALSE(truck._truckView->IsActive());
            const float x = truck.Position().x;
            RunSeconds(lying);
            EXPECT_EQ(truck.Position().x, x) << "a wreck does not swerve";
            Reuse(truck);
            RunSeconds(3.1f);
            EXPECT_TRUE(truck._truckView->IsActive());
            EXPECT_EQ(truck.Object().GetAllInChildren<Human>(), truck.insideHumans);
            EXPECT_THAT(truck.insideHumans[1]->HipsRidigbody->Position() - truck.Position(), IsNear(seat, 0.2f));
            // A passenger that is seated again must not also lie free in its own pool, or the pool
            // could hand it out a second time.
            EXPECT_FALSE(PoolOf(TruckThief()).FreeInstances.Contains(truck.insideHumans[1]->Object()));
        }
    }
}

TEST_F(ObstacleTest, ATruckAndItsPassengersBounceTheRowOnce) {
    StartRun();
    // Without the spawner, with emptied pools and with the row's fire stopped, the placed truck is
    // the one obstacle met and it is not shot before the row arrives.
    Game().ObstacleSpawner->SetEnabled(false);
    LevelManager::Instance().FreePools();
    Row().StopFire();
    const Truck& truck = Place<Truck>(ThiefTruck(), Ahead(3));
    int bounces = 0;
    ASSERT_TRUE(RunUntil(
        [&, wasMoving = true]() mutable {
            const bool isMoving = Row().CharacterController()->CanMove();
            // This counts changes from moving to stopped, so a stop that lasts many frames counts
            // once. The exchange has to stay on the left of the &&: on the right it would be
            // skipped while the row moves, wasMoving would remain false after the first stop, and
            // a second bounce would go unnoticed.
            bounces += std::exchange(wasMoving, isMoving) && !isMoving;
            return Row().Position().z > truck.Position().z + 2;
        },
        6));
    EXPECT_EQ(bounces, 1);
}

TEST_F(ObstacleTest, AShooterFiresOnlyAtARowThatIsRunningTowardsItAndAHitCostsAStat) {
    const auto counts = [] { return Row()._damageCount + Row()._rangeCount + Row()._fireRateCount; };
    BuffManager::Instance().SessionStart = false;
    Human& thief = Place<Human>(ShooterThief(), Ahead(10));
    const auto firesFrom = [&](float z) {
        thief.Object().SetPosition(Ahead(z));
        return RunUntil([] { return bool(FindFirst<EnemyBullet>()); }, 4);
    };
    // The cases without fire come first, since a bullet left over from a successful one would
    // satisfy the search. They cover a session that has not started, a distance of 25, and a thief
    // 2 units behind the row.
    EXPECT_FALSE(firesFrom(10));
    BuffManager::Instance().SessionStart = true;
    EXPECT_FALSE(firesFrom(25));
    EXPECT_FALSE(firesFrom(-2));

    // Three stats of 20 add up to 60, so a loss in whichever stat is hit shows as a smaller sum.
    Row()._damageCount = Row()._rangeCount = Row()._fireRateCount = 20;
    ASSERT_TRUE(firesFrom(10));
    RunSeconds(1.2f);
    EXPECT_FALSE(FindFirst<EnemyBullet>());
    EXPECT_LT(counts(), 60);
}

TEST_F(ObstacleTest, AScooterCatchesAnElementInEachOfItsLives) {
    MotorThief& scooter = *Place<Human>(MotorcycleThief()).GetInChildren<MotorThief>();
    EXPECT_FALSE(Shoot(scooter));
    for (const int element : {ElementModeManager::FireLevel, ElementModeManager::LightningLevel}) {
        EXPECT_TRUE(scooter._mCollider->IsEnabled());
        EXPECT_FALSE(scooter.GetInChildren<ParticleSystem>());
        SetElement(element);
        Shoot(scooter);
        // Levels count from 1 and the list from 0, hence the minus one. Level 0 therefore has no
        // entry, and the direct call at the end must cope with that.
        EXPECT_EQ(scooter.GetInChildren<ParticleSystem>(), scooter._feverParticles[element - 1].FeverParticleList[0]);
        Reuse(scooter);
    }
    SetElement(0);
    scooter.OnHitElementMode();
    EXPECT_FALSE(scooter.GetInChildren<ParticleSystem>());
}

TEST_F(ObstacleTest, AStripSpeedsTheRowUpUntilEitherLeaves) {
    const CharacterController& row = *Row().CharacterController();
    SpeedPlatform& strip = Place<SpeedPlatform>(SpeedStrip());
    // The strip is moved aside first and pooled second, because nothing afterwards takes it out of
    // the pool again.
    for (const bool isPooled : {false, true}) {
        strip.Object().SetPosition(Ahead(-1));
        RunFrames(3);
        EXPECT_EQ(row.ForwardSpeed, strip._speed);
        isPooled ? Pool(strip) : strip.Object().Move(axis::Right * 3.0f);
        RunFrames(3);
        EXPECT_EQ(row.ForwardSpeed, row.DefaultSpeed());
    }
}

TEST_F(ObstacleTest, ACrystalSendsOneShardForEachBulletAndNeverGrows) {
    Crystal& crystal = *Place<PoolableObject>(CrystalCluster()).GetInChildren<Crystal>();
    const Vec3 home = crystal._crystalPieces.back()->Position();
    for (const float seconds : {0.1f, 1.0f}) {
        for (int i = 0; i < crystal._crystalPieces.Count(); ++i) {
            EXPECT_TRUE(Shoot(crystal));
            RunFrames(4);
        }
        EXPECT_FALSE(Shoot(crystal));
        RunSeconds(seconds);
        // After 0.1 seconds the last shards are still on their way, so where they land is checked
        // in the longer round. The short round shows that an unfinished flight does not carry the
        // pieces off after reuse.
        if (seconds == 1) {
            EXPECT_THAT(crystal.Object().LocalScale(), IsNear(Vec3(1)));
            for (const Ref<CrystalPiece>& piece : crystal._crystalPieces) {
                EXPECT_NEAR(piece->Position().x, -3, 0.01f);
                EXPECT_GT(piece->Position().z, Spot.z + 5);
            }
        }
        Reuse(crystal);
        RunSeconds(1);
        EXPECT_THAT(crystal._crystalPieces.back()->Position(), IsNear(home));
    }
}

TEST_F(ObstacleTest, ALensFansEveryHerosShotOutOnceAndAShieldStopsIt) {
    // Bullets with a disabled collider are still found in the scene but no longer count as flying.
    const auto flying = [] {
        List<Ref<Bullet>> bullets = FindAll<Bullet>();
        std::erase_if(bullets, [](const Ref<Bullet>& bullet) { return !bullet->Collider()->IsEnabled(); });
        return bullets;
    };
    for (int hero = 0; hero < UnlockableHeroCount; ++hero) {
        SCOPED_TRACE(NameOf(SuperHeroType(hero)));
        Row().SetWeapons(1, SuperHeroType(hero));
        BulletGate& lens = Place<BulletGate>(TripleLens(), Ahead(4));
        for (int shot = 0; shot < 2; ++shot) {
            Row().GetFirstWeapon()->Fire(0, true);
            ASSERT_TRUE(RunUntil([&] { return flying().Count() > 1; }, 2));
            // The extra frames give the copies time to be split again, which would make more than
            // three.
            RunFrames(6);
            ASSERT_EQ(flying().Count(), 3);
            float spread = 0;
            for (const Ref<Bullet>& copy : flying()) {
                EXPECT_GT(copy->Position().z, lens.Position().z);
                EXPECT_EQ(copy->Damage, Row().DamageSum());
                // This adds up how far each copy aims to the side of its fire point. A middle copy
                // may add nothing, so the outer ones have to bring the sum above 2.
                spread += std::abs(copy->LastDestination.x - copy->FirePoint->Position().x);
            }
            EXPECT_GT(spread, 2);
            // The scene must be empty of bullets before the next shot, because flying() cannot
            // tell one shot's copies from another's.
            ASSERT_TRUE(RunUntil([] { return !FindFirst<Bullet>(); }, 3));
        }
        Pool(lens);
    }

    BulletBlocker& shield = Place<BulletBlocker>(Shield());
    EXPECT_TRUE(Shoot(shield));
    BuffManager::Instance().CanPierce = true;
    EXPECT_FALSE(Shoot(shield));
}

}  // namespace
