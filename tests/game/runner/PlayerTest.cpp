/*
 * Drives the player's row directly, through gates, touches, fed pointer input and hits, and checks
 * its stats, its hands and the resulting game state. Several tests depend on time: gates share a
 * lock of about a second, volleys follow the fire rate, and wins come after a delay, so the waits
 * sit just below or above those limits. The boss and city tests first build the managers, stands
 * and targets they need by hand, as the booted menu is their common starting point.
 */
#include "engine/render/camera/Camera.h"
#include "engine/render/surfaces/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/boss/BossManager.h"
#include "game/runner/boss/DebugSphere.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/hands/HeroHands.h"
#include "game/runner/player/WeaponManager.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

class PlayerTest : public RowTest {
protected:
    void SetUp() override { BootToMenu(); }

    void Pass(GateEnumType kind, int count = 0) {
        // The wait outlasts the lock that makes the row ignore a gate soon after another, so calls
        // to Pass can follow each other directly.
        Row().HitGate(kind, count);
        RunSeconds(1.1f);
    }
};

TEST_F(PlayerTest, StatsStayWithinTheirBoundsEvenForAnEmptyRow) {
    for (const int hands : {1, 0}) {
        // The reset comes first because the round before leaves the stats at their limits, while
        // the starting values must hold for one hand and for none.
        Row().ResetGun();
        Row().SetWeapons(hands, SuperHeroType::Weblin);
        EXPECT_FLOAT_EQ(Row().FireRate(), 1.1f);
        EXPECT_FLOAT_EQ(Row().Range(), 18 * Row()._rangeMultiplier);
        EXPECT_EQ(Row().BossVolleySize(), 1);

        Row().SetFireRateCount(999);
        Row().SetRangeCount(999);
        Row().SetDamageCount(-999);
        // The fire rate is a time between volleys, so a higher count makes it smaller: it falls
        // from 1.1 to the floor of 0.4. Range stops at 25 above and 0.2 below, damage at 1, and
        // the boss volley at 5.
        EXPECT_FLOAT_EQ(Row().FireRate(), 0.4f);
        EXPECT_FLOAT_EQ(Row().Range(), 25);
        EXPECT_FLOAT_EQ(Row().DamageSum(), 1);
        EXPECT_EQ(Row().BossVolleySize(), 5);

        Row().SetRangeCount(-2000);
        EXPECT_FLOAT_EQ(Row().Range(), 0.2f);
    }
}

TEST_F(PlayerTest, HandsStandOutwardsInMirroredPairsHoweverTheRowLeans) {
    const Ref<Hand> first = HandAt(0);
    Row()._handContainer->Parent()->Parent()->SetLocalAngles({0, 0, 20});
    Row().SetWeapons(5, SuperHeroType::Null);

    EXPECT_EQ(Row().GetFirstWeapon(), first);
    // Odd places go left and even ones right, 4 units further out per pair, with the sign of the x
    // scale mirroring the two sides. Place 3 stands at -8 with scale 1.5, place 4 at 8 with -1.5.
    // Positions are local, so the lean set above must not show in them.
    const float xs[] = {0, -4, 4, -8, 8};
    for (int i = 0; i < 5; ++i) {
        const SceneObject& hand = HandAt(i).Object();
        EXPECT_THAT(hand.LocalPosition(), IsNear({xs[i], 0, 0}));
        EXPECT_THAT(hand.Scale(), IsNear({i % 2 == 0 ? -1.5f : 1.5f, 1.5f, 1.5f}));
        EXPECT_NEAR(Angle(hand.LocalRotation(), Quat()), 0, 0.1f);
    }
}

TEST_F(PlayerTest, GatesWithinASecondActOnceUnlessForced) {
    Row().HitGate(GateEnumType::Damage, 5);
    RunSeconds(0.9f);
    // At 0.9 seconds the lock still holds, so 100 is ignored and damage stays at 1 + 5 = 6, while
    // the forced gate gets through. The range gate works 0.2 seconds later, which shows that
    // neither of these two started the lock anew.
    Row().HitGate(GateEnumType::Damage, 100);
    Row().HitGate(GateEnumType::AddWeapon, 0, true);
    EXPECT_EQ(Row()._damageCount, 6);
    EXPECT_EQ(Row().WeaponCount(), 2);

    RunSeconds(0.2f);
    Row().HitGate(GateEnumType::Range, -3);
    EXPECT_EQ(Row()._rangeCount, 15);
}

TEST_F(PlayerTest, AHeroGateTurnsTheWholeRowAndLaterHandsFollow) {
    Pass(GateEnumType::AddWeapon);
    Pass(GateEnumType::Aegisor);
    Pass(GateEnumType::AddWeapon);

    EXPECT_EQ(Row().WeaponCount(), 3);
    // The child count shows that the replaced hands have left the container and do not linger
    // beside the new ones.
    EXPECT_EQ(Row()._handContainer->ChildCount(), 3);
    for (const Ref<Hand>& hand : Row().Weapons()) EXPECT_TRUE(hand.As<AegisorHand>());
}

TEST_F(PlayerTest, ARewardedGateCostsATicket) {
    SkipItManager::Instance().AddCurrency(1);
    Row().HitGate(GateEnumType::Damage, true, 0, 999);
    EXPECT_EQ(Row()._damageCount, 1000);
    EXPECT_EQ(Data().SkipIt, 0);

    // Waiting out the gate lock makes the missing ticket the one reason why the second gate has no
    // effect.
    RunSeconds(1.1f);
    Row().HitGate(GateEnumType::Damage, true, 0, 999);
    EXPECT_EQ(Row()._damageCount, 1000) << "not before a video has been watched";
}

TEST_F(PlayerTest, DebuffsGoRoundTheStatsAndAreShownEvenWhenTheLockSwallowsThem) {
    StartRun();
    Game().PauseGame();
    Row().DebuffPlayer();
    // The second call falls within the lock: its text appears but the range stays at 18. The turn
    // moves on all the same, so the two later calls lower damage from 1 to 0 and then the fire
    // rate again, to -2.
    Row().DebuffPlayer();
    RunFrames();
    EXPECT_TRUE(Shows("- FireRate") && Shows("- Range"));

    for (int i = 0; i < 2; ++i) {
        RunSeconds(1.2f);
        Row().DebuffPlayer();
    }
    RunFrames();
    EXPECT_TRUE(Shows("- FireRate")) << "a reused text is opaque again";
    EXPECT_EQ(Row()._fireRateCount, -2);
    EXPECT_EQ(Row()._rangeCount, 18);
    EXPECT_EQ(Row()._damageCount, 0);
}

TEST_F(PlayerTest, VolleysPauseForFeverAndResumeByThemselves) {
    FeverModeManager::Instance()._isInFeverMode = true;
    Row().StartFire();
    EXPECT_FALSE(RunUntil([] { return !Bullets().empty(); }, 3));
    FeverModeManager::Instance().EndFeverMode();
    // StartFire is not called again, so the volleys have to resume on their own. The limit of 1.3
    // seconds leaves room for one starting interval of 1.1.
    EXPECT_TRUE(RunUntil([] { return !Bullets().empty(); }, 1.3f));

    Row().StopFire();
    RunSeconds(3);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(PlayerTest, AMoneyTankWinsTheLevelOnceTheRowHasBouncedOff) {
    StartRun();
    Touch(Layers::MoneyTank);
    RunSeconds(0.3f);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    // Together with the wait above, the win must come between 0.3 and 0.6 seconds after the touch.
    EXPECT_TRUE(RunUntilState(GameStateName::Win, 0.3f));

    Touch(Layers::FinishWeapon);
    EXPECT_EQ(Data().WeaponMaxIndex, 0) << "the level has already ended";
}

TEST_F(PlayerTest, AtABossOnlyAFreshPressAimsAndItsReleaseWinsWithAVolley) {
    const Ref<SceneObject> boss = Template("Boss", [](SceneObject& root) {
        VoxelBoss& voxels = root.Add<VoxelBoss>();
        voxels.finalBossCamLookAtPoint = voxels.rangeStartPos = voxels.rangeEndPos = root;
    });
    CreateObject("Boss Fight", [&](SceneObject& root) {
        root.Add<BossManager>()._VoxelBossList = {boss->Get<VoxelBoss>()};
        DebugSphere& marker = root.Add<DebugSphere>();
        marker._sprite = root.AddChild("Marker").SetActive(false).Add<SpriteRenderer>();
        marker._targetUIImage = root.AddChild("Sights").SetActive(false).Add<Image>();
    });
    StartRun();
    LevelManager::Instance().DefaultFinishLine->Copy(Vec3(0, 1, 500));
    BossManager::instance->SetBossPosition(Row().Position() + Vec3(0, 0, 40));

    const Vec2 middle = Screen::Size() / 2.0f;
    // The button goes down before the tank is touched and is held until the row can aim. Its
    // release must not fire, so canAim is still true afterwards.
    Input::FeedPointerButton(middle, true);
    Touch(Layers::MoneyTank);
    RunSeconds(3);
    Input::FeedPointerButton(middle, false);
    RunFrames(2);
    ASSERT_TRUE(Row().canAim) << "that press began too early";

    Row()._fireRateCount = 999;
    TapAt(middle);
    EXPECT_FALSE(Row().canAim);
    // The high fire rate count gives the largest volley, 5 shots, at the shortest interval, 0.4
    // seconds, so one hand needs 2 seconds. The win is then expected between 3.8 and 4.8 seconds
    // after the volley.
    const float volleySeconds = 5 * 0.4f * float(Row().WeaponCount());
    RunSeconds(volleySeconds + 3.8f);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    EXPECT_TRUE(RunUntilState(GameStateName::Win, 1));
    RunSeconds(1.1f);
    EXPECT_THAT(VoxelBoss::instance->Position(), IsNear(VoxelBoss::OutOfSight));
}

TEST_F(PlayerTest, InTheCitySeatedHeroesTakeTheirStandsPlacesAndFireWhileTheyHaveHealth) {
    Game().IsIdleScene = true;
    SpecialMissionPanel& panel = CreateObject().Add<SpecialMissionPanel>();
    for (int i = 0; i < 2; ++i) {
        Row().IdleStandList.push_back(CreateObject("Stand"));
        Row().IdleHandFormationList.push_back(CreateObject("Place").SetLocalScale(0.1f));
    }
    Hand& hero = *WeaponManager::Instance().GetWeapon(int(SuperHeroType::Ferrox));
    hero.Object().SetParent(Row().IdleStandList[1]);
    Row().IdleHealthSlider(hero);
    panel.CurrentHands = {hero};

    Row().SetWeaponsMixed(1, SuperHeroType::Weblin, {});
    // The hero sat on stand 1 and must go to the place with the same index, although place 0 is
    // free.
    EXPECT_EQ(hero.Object().Parent(), Row().IdleHandFormationList[1]);
    Row().StartFire();
    EXPECT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2));
    hero.IdleHealthSlider->SetValue(0);
    // Four seconds let the bullets already in the air disappear, so an empty scene means that no
    // new ones were fired.
    RunSeconds(4);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(PlayerTest, InTheCityAHeroDraggedOntoAnothersStandChangesPlacesWithIt) {
    SpecialMissionPanel& panel = CreateObject().Add<SpecialMissionPanel>();
    const Camera& camera = *Camera::Main();
    const auto screenPoint = [&](const SceneObject& object) {
        return Vec2(camera.WorldToScreenPoint(object.Position()));
    };
    const Vec3 middle = camera.Position() + camera.Object().Forward() * 3.0f;
    // The drag needs something for its ray to hit: a thin wall on the road layer, one unit beyond
    // the stands, and the panel's mask is set to that layer.
    SceneObject& ground = CreateObject("Ground").SetLayer(Layers::Road).SetPosition(middle + axis::Forward);
    ground.Add<BoxCollider>().size = {20, 20, 0.01f};
    panel.IdleRayLayer = Layers::Mask(Layers::Road);
    for (const SuperHeroType hero : {SuperHeroType::Ferrox, SuperHeroType::Tidor}) {
        SceneObject& stand =
            CreateObject("Stand").SetPosition(middle + axis::Right * float(panel.CurrentHands.Count()) * 0.6f);
        const Ref<Hand> hand = WeaponManager::Instance().GetWeapon(int(hero));
        hand->Object().SetParent(stand).SetLocalPosition({});
        Row().IdleStandList.push_back(stand);
        panel.CurrentHands.push_back(hand);  // The heroes' list is left for the drop to write.
    }
    RunFrames(3);

    const Vec2 from = screenPoint(*Row().IdleStandList[0]), to = screenPoint(*Row().IdleStandList[1]);
    Input::FeedPointerButton(from, true);
    // Press, move and release are each followed by frames, so that the panel sees them as separate
    // steps of a drag.
    RunFrames(2);
    Input::FeedPointerMove(to);
    RunFrames(2);
    Input::FeedPointerButton(to, false);
    RunFrames(2);
    EXPECT_THAT(panel.CurrentHeroIndexes, testing::ElementsAre(int(SuperHeroType::Tidor), int(SuperHeroType::Ferrox)));
    for (const int i : {0, 1}) EXPECT_EQ(panel.CurrentHands[i]->Object().Parent(), Row().IdleStandList[i]);
}

TEST_F(PlayerTest, LevelUpsInQuickSuccessionLeaveTheRowItsSize) {
    const Vec3 size = Row()._handContainer->LocalScale();
    // The second effect starts 0.15 seconds after the first. Had it taken the size at that moment
    // as its base, the row would end up at the wrong scale.
    for (const float seconds : {0.15f, 1.0f}) {
        Row().ShowLevelUpParticle();
        RunSeconds(seconds);
    }
    EXPECT_THAT(Row()._handContainer->LocalScale(), IsNear(size));
}

TEST_F(PlayerTest, ABattleIsLostOnceWhenTheLastHandFalls) {
    StartRun();
    Row().SetWeapons(2, SuperHeroType::Weblin);
    for (const Ref<Hand>& hand : Row().Weapons()) Row().IdleHealthSlider(*hand);

    // Fifty hits are meant to be more than one hand can take. The first hand's fall must not end
    // the battle, and hits that land after the last hand is at zero must not report the loss
    // again.
    for (int hit = 0; hit < 50; ++hit) Row().GetHit(HandAt(0));
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    for (int hit = 0; hit < 50; ++hit) Row().GetHit(HandAt(1));
    EXPECT_EQ(State(), GameStateName::GameOver);
    EXPECT_EQ(Log::Count("All hands are zeroed."), 1);
}

}  // namespace
