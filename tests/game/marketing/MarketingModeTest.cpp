/*
 * Boots the ordinary game with the marketing switches on and checks how they change a run, from
 * the row's starting values and the placing of its hands to the flight of its bullets. The
 * switches live in one shared CpiManager, which is set before the boot and changed again within
 * tests. The row takes up some of them only when its weapons are set, so a test changes the switch
 * first and then calls the row. Cameras, timer and hint are bare props that show what the game
 * turns on.
 */
#include "engine/render/camera/VirtualCamera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/Boss.h"
#include "game/marketing/CpiManager.h"
#include "game/marketing/CpiSettings.h"
#include "game/merge/board/Slot.h"
#include "game/runner/Layers.h"
#include "game/runner/finish/FinishRoad.h"
#include "game/runner/finish/MoneyTank.h"
#include "game/runner/obstacles/GateBarrier.h"
#include "game/runner/player/WeaponManager.h"
#include "game/voxel/rubblex/VoxelCollider.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

/// The real game, with the switches already set when it loads, as a marketing scene would have them.
class MarketingModeTest : public RowTest {
protected:
    void SetUp() override {
        Switches().CpiModeActive = true;
        BootToMenu(AtLevel(25));
    }

    static CpiManager& Switches() { return CpiManager::Instance(); }
    // Props start inactive, so one found active later was switched on by the game.
    static SceneObject& Prop(const char* name) { return CreateObject(name).SetActive(false); }

    /// Where the bullet is when its flight ends.
    Vec3 Landing(Bullet& bullet) {
        // A bullet's collider goes off as its flight ends, which serves as the signal to read the
        // position.
        EXPECT_TRUE(RunUntil([&] { return !bullet.Collider()->IsEnabled(); }, 3));
        return bullet.Position();
    }
};

TEST_F(MarketingModeTest, ALevelIsPlayedThroughToTheCountdownAtThePrize) {
    Switches().BulletsMoveX = false;
    Switches().GameCamera = Prop("Game Camera").Add<VirtualCamera>();
    Switches().FinishCamera = Prop("Finish Camera").Add<VirtualCamera>();
    Row().finishBossCam = Prop("Boss Camera");
    const Text& timer = (Row().Timer = Prop("Timer"))->Add<Text>();
    const SceneObject& hint = *(CreateObject().Add<CpiSettings>().taptoShootObj = Prop("Hint"));
    CreateObject().Add<Boss>();
    Physics::SetLayersMeet(Layers::Player, Layers::Gap, false);  // Nobody steers.

    StartRun();
    EXPECT_TRUE(Switches().GameCamera->Object().IsActive());
    bool sawBarrier = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Gathered over every frame, since a barrier that came and went would escape a single
            // look at the end.
            sawBarrier |= bool(FindFirst<GateBarrier>());
            return Row().finishBossCam->IsActive();
        },
        120));
    EXPECT_FALSE(sawBarrier);
    EXPECT_FALSE(Switches().GameCamera->Object().IsActive());
    EXPECT_TRUE(Switches().FinishCamera->Object().IsActive());
    EXPECT_EQ(Row().finishBoss, Boss::instance);

    for (const Ref<MoneyTank>& tank : FinishRoad::instance->_moneyTanks) SetActive(tank, false);
    ASSERT_TRUE(RunUntil([&] { return hint.IsActive(); }, 20));
    RunSeconds(2);
    // Two seconds after the hint the label has dropped by two: a count of 7 would read 5s.
    EXPECT_EQ(timer.text, fmt::format("{}s", int(Boss::CountdownSeconds) - 2));
    ASSERT_FALSE(Bullets().empty());
    for (const Ref<Bullet>& bullet : Bullets())
        EXPECT_LT(Distance(bullet->Position(), Row().Position()), 1000) << "though the row looks to infinity";

    // Ten seconds have now passed since the hint. The end of the count stops the fire but leaves
    // the run going.
    RunSeconds(8);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    EXPECT_EQ(Data().WeaponMaxIndex, 0);
}

TEST_F(MarketingModeTest, TheRowStartsFromTheSwitchesAndStandsAsTheyAsk) {
    EXPECT_EQ(std::tuple(Row()._fireRateCount, Row()._rangeCount, Row()._damageCount), std::tuple(20, 9, 1));
    EXPECT_EQ(WeaponManager::Instance().Weapons()[3].Slots[0]->MinLevel, 1);

    Switches().PlayerScale = 2;
    // The two switches give three places for the same hand: x 8 when crowds move, 12 with neither,
    // and -1 when bullets fly forward. Its scale stays 3 in each.
    for (const auto& [crowdsMove, forward, x] :
         {std::tuple(true, false, 8.0f), std::tuple(false, false, 12.0f), std::tuple(false, true, -1.0f)}) {
        Switches().MoveHumanGroupBack = crowdsMove;
        Switches().BulletsMoveForward = forward;
        Row().SetWeapons(3, SuperHeroType::Ferrox);
        EXPECT_EQ(HandAt(2).Object().LocalPosition().x, x);
        EXPECT_NEAR(HandAt(2).Object().Scale().y, 3, 0.001f);
    }
}

TEST_F(MarketingModeTest, BulletsFlySidewaysOrTheWayTheirHandPoints) {
    Bullet& sideways = Shoot();
    const Vec3 start = sideways.Position();
    // Only x changes, by a tenth of the total distance to the left: a distance of 30 would end 3
    // to the left of the start.
    EXPECT_THAT(Landing(sideways), IsNear({-0.1f * sideways.BulletFlyData.totalDistance, start.y, start.z}));

    Switches().BulletsMoveForward = true;
    // Turned a quarter round the upright axis, the hand points along positive x, so the shot ends
    // 30 that way from the fire point.
    HandAt(0).Object().SetAngles({0, 90, 0});
    EXPECT_THAT(Landing(Shoot()), IsNear(HandAt(0).FirePoint()->Position() + Vec3(30, 0, 0), 0.3f));
}

TEST_F(MarketingModeTest, ARocketArcsToItsTargetAndBurstsThere) {
    Bullet& rocket = Shoot();
    rocket.Object().GetOrAdd<Rubblex::VoxelCollider>().particleExplosion = CreateObject("Burst").Add<ParticleSystem>();
    const Vec3 start = rocket.Position(), target = start + Vec3(2, 0, 20);
    rocket.ResetBullet(1);
    rocket.BulletFlyData.duration = 2;
    rocket.FireBossRocket(target);

    RunSeconds(0.7f);
    // Halfway along, the rocket is 1 above the straight line, at the start plus (1, 1, 10).
    EXPECT_THAT(rocket.Position(), IsNear((start + target) / 2.0f + axis::Up, 0.3f));
    EXPECT_THAT(Landing(rocket), IsNear(target));
    // The burst is a copy of the prepared system. Matching the copy's name keeps the original,
    // which also exists in the scene, from passing for it.
    const auto isBurst = [](const Ref<ParticleSystem>& each) { return each->Object().Name() == "Burst(Clone)"; };
    const List<Ref<ParticleSystem>> systems = FindAll<ParticleSystem>();
    ASSERT_TRUE(systems.Find(isBurst));
    EXPECT_THAT((*systems.Find(isBurst))->Position(), IsNear(target));
}

TEST_F(MarketingModeTest, HandsAreLaidAsideUntilTheyHaveJoined) {
    Row().SetWeapons(2, SuperHeroType::Volter);
    Row().StartFire();
    Row().CpiDispose();
    RunSeconds(4);
    // Laid aside, the hand is held at height 8, and the fire begun before gives no bullets.
    EXPECT_EQ(HandAt(1).Object().LocalPosition().y, 8);
    EXPECT_TRUE(Bullets().empty());

    Row().CpiJoin();
    RunSeconds(0.5f);
    // Once the hands have joined, laying them aside again has no effect: they stay at height 2,
    // face forward and fire.
    Row().CpiDispose();
    RunSeconds(4);
    EXPECT_EQ(HandAt(1).Object().LocalPosition().y, 2);
    EXPECT_THAT(HandAt(1).Object().Forward(), IsNear(axis::Forward));
    ASSERT_FALSE(Bullets().empty());
    EXPECT_EQ(Bullets()[0]->BulletLevel, 3);
}

}  // namespace
