/*
 * Kills human targets with hero shots, elements and TNT, and checks what they pay, how the body
 * looks afterwards and when it returns to its pool. A test places a Human, harms it through the
 * fixture's helpers, lets simulated time pass and often takes the same instance out of the pool
 * again, so that state left by one death shows up in the next life. The city tests add a hand as
 * the enemy's target, and the last test ties deaths to the game state.
 */
#include "game/runner/targets/Human.h"

#include "content/templates/targets/Humans.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Slider.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/finish/Money.h"
#include "game/runner/hands/Hand.h"
#include "support/TargetTest.h"

using namespace engine;

namespace {

class HumanTest : public TargetTest {
protected:
    // Booting in the constructor rather than in SetUp lets the constructor of a derived fixture
    // use the running game straight away.
    HumanTest() { BootToMenu(AtLevel(2)); }

    // A coin counts when its _poolableObject is set; other Money objects in the scene are left
    // out, so tests compare a count before with one after.
    static int LooseCoins() {
        return int(std::ranges::count_if(FindAll<Money>(),
                                         [](const Ref<Money>& coin) { return bool(coin->_poolableObject); }));
    }
};

TEST_F(HumanTest, EveryHeroKillsAndPaysInItsOwnWay) {
    // The fate is read 0.3 seconds after the shot: Gone has switched the body off, Webbed has
    // enabled the web at its back, and Flung has its hips more than 1 above Spot. Fallen is what
    // remains: visible, without a web and low.
    enum Fate { Webbed, Gone, Flung, Fallen };
    const std::pair<SuperHeroType, Fate> cases[] = {
        {SuperHeroType::Weblin, Webbed}, {SuperHeroType::Gauntor, Gone}, {SuperHeroType::Ferrox, Gone},
        {SuperHeroType::Rakken, Gone},   {SuperHeroType::Volter, Flung}, {SuperHeroType::Brunt, Flung},
        {SuperHeroType::Merculo, Gone},  {SuperHeroType::Duskar, Gone},  {SuperHeroType::Aegisor, Gone},
        {SuperHeroType::Tidor, Gone},    {SuperHeroType::Mystaro, Gone}, {SuperHeroType::Glace, Fallen}};
    Data().WeaponIndex = 3;
    for (const auto& [hero, fate] : cases) {
        SCOPED_TRACE(NameOf(hero));
        Human& human = PlaceHuman();
        ASSERT_THAT(human.HipsRidigbody->Position(), IsNear(Spot + Vec3(0, 0.5f, 0), 0.05f)) << "it is whole again";
        const int coins = Data().Coins;
        EXPECT_TRUE(Shoot(human, 1, {hero, 30}));
        RunSeconds(0.3f);

        EXPECT_EQ(Data().Coins, coins + 7);
        EXPECT_EQ(human.Object().IsActive(), fate != Gone);
        EXPECT_EQ(human.jointedWebBack->IsEnabled(), fate == Webbed);
        if (fate != Gone) {
            EXPECT_EQ(human.HipsRidigbody->Position().y > Spot.y + 1, fate == Flung);
        }
        if (fate == Webbed) {
            EXPECT_THAT(human.jointedWebBack->Object().LocalScale(),
                        IsNear(human.jointedWeb->Object().LocalScale() * 3.0f));
        }
        // With the 0.3 seconds above, the body gets 5.8 seconds to reach the pool, from which the
        // next case can take it.
        RunSeconds(5.5f);
        EXPECT_TRUE(PoolOf(human.Object()).FreeInstances.Contains(human.Object()));
    }
    EXPECT_EQ(Log::Count("BulletType is Null"), 1);
}

TEST_F(HumanTest, OneThatIsReusedSoonAfterItsDeathIsLeftAlone) {
    // The body is pooled by hand, once right after the kill and once late in its 5.8 seconds, then
    // taken out again. The 7 seconds that follow outlast that time, so a delayed step of the old
    // death would hide, shrink or move the new life here.
    for (const float secondsDead : {0.0f, 5.2f}) {
        Human& human = PlaceHuman();
        Shoot(human, 1, {SuperHeroType::Weblin});
        RunSeconds(secondsDead);
        Pool(human);
        ASSERT_EQ(&PlaceHuman(), &human);
        RunSeconds(7);
        EXPECT_TRUE(human.Object().IsActive());
        EXPECT_THAT(human.Object().LocalScale(), IsNear(Vec3(1)));
        EXPECT_THAT(human.Position(), IsNear(Spot));
    }
}

TEST_F(HumanTest, AThiefDropsACoinForEachUnitOfHealth) {
    for (SceneObject* original : {&templates::BagThief(), &templates::MotorcycleThief()}) {
        Human& thief = Place<Human>(*original);
        const int health = int(thief.Health), before = LooseCoins();
        Shoot(thief, health - 1);
        EXPECT_FALSE(thief.IsDead());
        Shoot(thief);
        EXPECT_TRUE(thief.IsDead());
        EXPECT_EQ(LooseCoins(), before + health);

        RunSeconds(6);
        ASSERT_EQ(&Place<Human>(*original), &thief);
        EXPECT_TRUE(thief.BagSkinnedMeshs[0]->Object().IsActive());
        // Health need not be whole: 2.5 pays 3 coins, so the half unit earns a full one.
        thief.Health = 2.5f;
        const int lying = LooseCoins();
        Touch(thief, Layers::TNT);
        EXPECT_EQ(LooseCoins(), lying + 3);
    }
}

TEST_F(HumanTest, ElementsKeepTheVictimInSightAndWearOffInThePool) {
    ElementModeManager& element = ElementModeManager::Instance();
    // Comparing with the manager's own modes checks both directions: an effect must show in its
    // own mode and be absent in the others, including after the pool has handed a body out again.
    for (int level = 0; level <= 3; ++level) {
        element.Run(element.EnableElementMode(level));
        Human& human = PlaceHuman();
        Shoot(human);
        RunSeconds(0.3f);
        EXPECT_TRUE(human.Object().IsActive());
        EXPECT_EQ(human.particles[0].particles[0]->Object().IsActive(), element.FireMode());
        EXPECT_EQ(human.SkinnedMeshes()[0]->SharedMaterial() == human.iceMat, element.IceMode());
        EXPECT_EQ(human.Animator().speed == 0, element.IceMode());
        EXPECT_EQ(human.skeletonMesh->IsActive(), element.LightningMode());
        Pool(human);
    }
}

/// A battle against one hand, which is seated on the second place of the formation.
class CityHumanTest : public HumanTest {
protected:
    // The order matters: the hand gets its place and its health slider before the enemy appears 8
    // units in front of it, because the first test expects the enemy to have its target without
    // any time passing.
    CityHumanTest() {
        Game().IsIdleScene = true;
        Row().IdleHandFormationList = {CreateObject("Place 0"), CreateObject("Place 1")};
        hand = Row().GetFirstWeapon();
        hand->Object().SetParent(Row().IdleHandFormationList[1]).SetPosition({0, 0, 100});
        Row().IdleHealthSlider(*hand);
        enemy = Place<Human>(templates::CityEnemy(), {0, 0, 108});
    }

    Ref<Hand> hand;
    Ref<Human> enemy;
};

TEST_F(CityHumanTest, ChasesTheHandInFrontAndStrikesIt) {
    EXPECT_EQ(enemy->IdleTarget, hand);
    RunSeconds(10);  // It walks up slowly, under fire.
    EXPECT_LE(Distance(enemy->Position(), hand->Position()), 2);
    EXPECT_LT(hand->IdleHealthSlider->Value(), 1);

    hand->IdleHealthSlider->SetValue(0);
    RunSeconds(2);
    EXPECT_FALSE(enemy->IdleTarget) << "and its swing goes on without a fault";
}

TEST_F(CityHumanTest, ShowsItsBarWhileWoundedAndLiesStillWhenDead) {
    EXPECT_FALSE(enemy->HealthSlider->Object().IsActive());
    // Two hits leave 0.2 of the bar, so each is worth 0.4 and a third is more than what is left.
    Shoot(*enemy, 2, {SuperHeroType::Glace, 10});
    RunFrames();
    EXPECT_TRUE(enemy->HealthSlider->Object().IsActive());
    EXPECT_FLOAT_EQ(enemy->HealthSlider->Value(), 0.2f);

    Shoot(*enemy, 1, {SuperHeroType::Glace, 10});
    const Vec3 fellAt = enemy->Position();
    RunSeconds(2);
    EXPECT_FALSE(enemy->HealthSlider->Object().IsActive());
    EXPECT_THAT(enemy->Position(), IsNear(fellAt));
}

TEST_F(HumanTest, TheLastEnemysDeathWinsABattle) {
    StartRun();
    CreateObject("Battle").Add<EnemyManager>();
    Human &first = PlaceHuman(), &second = PlaceHuman();
    Shoot(first);
    EXPECT_EQ(State(), GameStateName::GameInProgress);
    Shoot(second);
    EXPECT_EQ(State(), GameStateName::Win);
}

}  // namespace
