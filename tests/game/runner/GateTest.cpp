/*
 * Tests the gates that a row shoots at and runs through: how hits change their count, what passing
 * them gives, and how barriers, crates, fever and blasts interfere. A test usually places a pooled
 * gate with PlaceGate, hits it with Shoot, ShootRocket or a TNT touch, sends the row through with
 * Pass, and reads the row's counters or a manager's flag. The row, the saved data and the managers
 * are shared by the steps of a test, so expected values are often taken relative to what was there
 * before. Pooled gates are fetched again to show that nothing of their last use remains.
 */
#include "game/runner/gates/Gate.h"

#include <set>

#include "content/Measures.h"
#include "content/templates/RoadItems.h"
#include "content/templates/targets/Gates.h"
#include "engine/Ui.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/currency/SkipItManager.h"
#include "game/core/pooling/PoolHelper.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/elements/ElementModeManager.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/gates/HandBall.h"
#include "game/runner/gates/ObstacleItem.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/obstacles/GateBarrier.h"
#include "game/runner/player/BuffManager.h"
#include "support/TargetTest.h"

using namespace engine;
using enum GateEnumType;

namespace {

class GateTest : public TargetTest {
protected:
    GateTest() { BootToMenu(); }

    Gate& PlaceGate(SceneObject& original, GateEnumType kind, int value = 0) {
        Gate& gate = Place<Gate>(original);
        // Follows the placing, so the kind and value given here are the ones that hold. With a
        // random kind the gate draws for itself.
        gate.SetValue(value, kind);
        return gate;
    }
    Gate& PlaceBarredGate() {
        // Must come before the loop below: barriers are drawn by chance, and that chance is zero
        // at level 1, where the loop would not end.
        Data().Level = 25;
        Gate& gate = PlaceGate(templates::StatGate(), Damage, 2);
        while (!gate.IsBlocked()) gate.SetBarrier();
        RunFrames();
        return gate;
    }
    static void Pass(Gate& gate) {
        // After a gate the row is locked for a second; this lifts the lock, so that tests can pass
        // several gates without waiting.
        Row().IdleCanTriggerGate();
        Touch(gate, Layers::Player);
    }
    static int Dropped(const Gate& gate) {
        return int(std::ranges::count_if(gate._obstacleItems,
                                         [](const Ref<ObstacleItem>& piece) { return piece->IsDropped(); }));
    }
};

TEST_F(GateTest, AStatGateIsShotFromRedToGreenAndAddsItsValue) {
    Gate& gate = PlaceGate(templates::StatGate(), FireRate, -3);
    EXPECT_EQ(gate._gateHeaderText->text, "FIRE RATE");
    EXPECT_TRUE(Shoot(gate, 2));
    EXPECT_EQ(gate._gateCountText->text, "-1");
    EXPECT_EQ(gate._glassMeshRenderer->SharedMaterial(), Game().GateMaterial[1]);
    Shoot(gate);
    EXPECT_EQ(gate._gateCountText->text, "+0");
    // Zero already counts as green: material 1 is worn at -1 and material 0 from +0 on.
    EXPECT_EQ(gate._glassMeshRenderer->SharedMaterial(), Game().GateMaterial[0]);

    // Five shots in all have taken the gate from -3 to 2, and passing it adds exactly these 2.
    Shoot(gate, 2);
    const int before = Row()._fireRateCount;
    Pass(gate);
    EXPECT_EQ(Row()._fireRateCount, before + 2);
    EXPECT_FALSE(gate.Object().IsActive());

    Gate& next = PlaceGate(templates::StatGate(), FireRate, 5);
    // Touched directly and not through Pass, which would lift the lock that is being tested.
    Touch(next, Layers::Player);
    EXPECT_TRUE(next.Object().IsActive()) << "the row is locked for a second";
}

TEST_F(GateTest, DrawnValuesAndBarriersFollowTheLevel) {
    struct Case {
        int level, most;
        float barred;
    };
    // The values are level, highest value drawn and share of barred gates. At level 9, for
    // example, draws reach from -9 to 9 and a quarter of the gates are barred.
    for (const Case c : {Case{1, 5, 0}, Case{9, 9, 0.25f}, Case{12, 12, 0.33f}, Case{30, 15, 0.5f}}) {
        Data().Level = c.level;
        constexpr int Draws = 400;
        std::set<float> values;
        int barred = 0;
        for (int i = 0; i < Draws; ++i) {
            Gate& gate = PlaceGate(templates::StatGate(), RandomDefault);
            values.insert(gate.GateCount());
            barred += gate.IsBlocked();
            // Returned at once, so that 400 draws do not need 400 gates.
            Pool(gate);
        }
        EXPECT_EQ(*values.begin(), -c.most) << c.level;
        EXPECT_EQ(*values.rbegin(), c.most) << c.level;
        EXPECT_FALSE(values.contains(0)) << "a drawn gate of +0 does nothing, level " << c.level;
        // For a chance of 0.5 the share among 400 draws has a standard deviation of 0.025, so 0.07
        // leaves room for nearly three of them.
        EXPECT_NEAR(float(barred) / Draws, c.barred, 0.07f) << c.level;
    }
}

TEST_F(GateTest, CountdownGatesGiveNothingUntilTheyAreOpen) {
    struct Case {
        SceneObject& original;
        GateEnumType kind;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        bool (*hasGiven)();
    };
    const Case cases[] = {
        {templates::PierceGate(), Penetration, [] { return BuffManager::Instance().CanPierce; }},
        {templates::SplitGate(), Split, [] { return BuffManager::Instance().BulletsCanSplit; }},
        {templates::ElementGate(), Ice, [] { return ElementModeManager::Instance().IceMode(); }},
        {templates::AddHandGate(), AddWeapon, [] { return Row().WeaponCount() == 2; }},
        {templates::HeroGate(), Brunt, [] { return Row().GetFirstWeapon()->SuperHeroType == SuperHeroType::Brunt; }},
    };
    for (const Case& c : cases) {
        // A countdown takes 4 hits for each hand in the row. It is read anew for each case,
        // because the AddWeapon case adds a hand: it opens after 4 hits itself, but the Brunt gate
        // after it needs 8.
        const int hits = 4 * Row().WeaponCount();
        // One hit too few comes first, as a gift that has been given once would stay and hide the
        // difference.
        for (const int shots : {hits - 1, hits}) {
            Gate& gate = PlaceGate(c.original, c.kind);
            Shoot(gate, shots);
            Pass(gate);
            EXPECT_EQ(c.hasGiven(), shots == hits) << NameOf(c.kind);
            // A gate that was not opened is used up too; it just gives nothing.
            EXPECT_FALSE(gate.Object().IsActive());
        }
    }
}

TEST_F(GateTest, CratesFallOverTheLastHitsAndAreStackedAgain) {
    // Two hands make a countdown of 8 hits, one for each number in the list below.
    Row().SetWeapons(2, SuperHeroType::Null);
    Gate& gate = PlaceGate(templates::AddHandGate(), AddWeapon);
    const Vec3 rest = gate._obstacleItems[0]->Position();
    // The first four hits drop nothing, then 2, 6 and 8 crates are down in total; the seventh hit
    // already brings down the last.
    for (const int dropped : {0, 0, 0, 0, 2, 6, 8, 8}) {
        Shoot(gate);
        EXPECT_EQ(Dropped(gate), dropped);
    }
    RunSeconds(0.5f);
    EXPECT_NEAR(gate._indicator->Object().LocalPosition().x, 2, 1e-4f);
    EXPECT_GT(Distance(gate._obstacleItems[0]->Position(), rest), 0.5f);

    Pool(gate);
    // The same gate must come back, or the checks below would look at crates that never fell.
    ASSERT_EQ(&PlaceGate(templates::AddHandGate(), AddWeapon), &gate);
    EXPECT_TRUE(gate._obstacle->IsActive());
    // The first hit of a countdown drops no crate, so crate 0 must still be at its place of rest.
    Shoot(gate);
    EXPECT_THAT(gate._obstacleItems[0]->Position(), IsNear(rest));
}

TEST_F(GateTest, CoinAndGiftGatesPayWhatTheyShow) {
    Gate& coins = PlaceGate(templates::CoinGate(), Coin);
    // Reckoned before the shots: the three hits are worth 30 coins on top of what the gate shows
    // at first.
    const int expected = Data().Coins + int(coins.GateCount()) + 30;
    Shoot(coins, 3);
    Pass(coins);
    EXPECT_EQ(Data().Coins, expected);

    // The counter shows a fraction, but just whole gifts are paid: +4.8 gives 4 and +5.0 gives 5.
    for (const auto& [shots, text, gifts] : {std::tuple(19, "+4.8", 4), std::tuple(20, "+5.0", 5)}) {
        Data().Gifts.clear();
        Gate& gate = PlaceGate(templates::GiftGate(), GiftBox);
        Shoot(gate, shots);
        EXPECT_EQ(gate._gateCounterText->text, text);
        Pass(gate);
        EXPECT_EQ(Data().Gifts.Count(), gifts);
    }
}

TEST_F(GateTest, ARewardedGateTakesATicket) {
    // The ticket must be there before the gate is placed, for it decides whether the gate shows
    // the ticket icon or the video icon.
    SkipItManager::Instance().AddCurrency(1);
    Gate& gate = Place<Gate>(templates::RewardedGate());
    EXPECT_EQ(gate._gateCountText->text, "+999");
    EXPECT_TRUE(gate._rewardedGateTicketIcon->IsActive());
    EXPECT_FALSE(gate._rewardedGateVideoIcon->IsActive());

    // The gate may raise any of the three stats, so their sum is compared.
    const auto counters = [] { return Row()._damageCount + Row()._fireRateCount + Row()._rangeCount; };
    const int before = counters();
    Pass(gate);
    EXPECT_EQ(counters(), before + 999);
    EXPECT_EQ(SkipItManager::Instance().Amount(), 0);
}

TEST_F(GateTest, FeverRaisesAGateOnceAndABlastEveryTime) {
    struct Case {
        SceneObject& original;
        GateEnumType kind;
        int value;
        float afterFever, afterBlast;
    };
    FeverModeManager::Instance().FeverLevel = 2;
    // Fever lifts -3 by 8 to 5, while -8 ends at 1, where adding 8 would give 0. The blast then
    // adds 5 to either. Gift gates gain less, and hero and split gates keep their 0.
    for (const Case& c : {Case{templates::StatGate(), Range, -3, 5, 10}, Case{templates::StatGate(), Range, -8, 1, 6},
                          Case{templates::GiftGate(), GiftBox, 0, 2, 3}, Case{templates::HeroGate(), Tidor, 0, 0, 0},
                          Case{templates::SplitGate(), Split, 0, 0, 0}}) {
        Gate& gate = PlaceGate(c.original, c.kind, c.value);
        EXPECT_FALSE(ShootRocket(gate));
        // The second rocket must change nothing, so the expected value is that after a single one.
        ShootRocket(gate);
        EXPECT_EQ(gate.GateCount(), c.afterFever) << NameOf(c.kind);
        Touch(gate, Layers::TNT);
        EXPECT_EQ(gate.GateCount(), c.afterBlast) << NameOf(c.kind);
    }
}

TEST_F(GateTest, ABarrierShieldsItsGateUntilItFallsAndNeverAgain) {
    Gate& gate = PlaceBarredGate();
    GateBarrier& barrier = *gate.GetInChildren<GateBarrier>();
    EXPECT_FALSE(Shoot(gate));
    // With the barrier up, passing neither uses the gate nor changes its count.
    Pass(gate);
    EXPECT_EQ(gate.GateCount(), 2);
    EXPECT_TRUE(gate.Object().IsActive());

    Shoot(barrier, barrier.totalHp());
    // Leaves the fallen barrier time to return to its pool.
    RunSeconds(1.2f);
    // Getting the barrier again puts it back into use while its former gate still stands. That
    // gate must not count as blocked by it, so the next shot takes its count from 2 to 3.
    ASSERT_EQ(&PoolOf(barrier.Object()).Get(), &barrier.Object()) << "whole again, as before another gate";
    Shoot(gate);
    EXPECT_EQ(gate.GateCount(), 3);
}

TEST_F(GateTest, NoBarrierComesBackWithAPooledGate) {
    for (const bool blasted : {false, true}) {
        Gate& gate = PlaceBarredGate();
        // The blast spends itself on the barrier: the gate is open afterwards, but its count stays
        // at 2 instead of rising.
        if (blasted) Touch(gate, Layers::TNT);
        EXPECT_EQ(gate.GateCount(), 2);
        EXPECT_EQ(gate.IsBlocked(), !blasted);
        Pool(gate);
        // Placed without SetValue, so no new barrier is drawn and one that is found can just be
        // left over.
        ASSERT_EQ(&Place<Gate>(templates::StatGate()), &gate);
        EXPECT_FALSE(gate.IsBlocked());
        // Inactive children are searched as well, since a barrier that is merely switched off
        // would otherwise be missed.
        EXPECT_FALSE(gate.GetInChildren<GateBarrier>(Inactive::Include));
    }
}

TEST_F(GateTest, ALevelIsBuiltWithBarriersOfEachKindForTheGatesOfItsBusiestStretch) {
    // Pairs of gates a reach apart, then five pairs close together: ten gates may all draw one kind of barrier.
    const float reach = PoolHelper::Instance().CrowdReach;
    const auto gates = [](float zSpace) {
        return Obstacle{.LevelItem = templates::RoadItem("StatGate"),
                        .ObstaclePlacement = ObstaclePlacement::LeftAndRight,
                        .zSpace = zSpace};
    };
    LevelData level;
    // These pairs stand further apart than the reach, so they do not add up and must not raise the
    // number of barriers needed.
    for (int i = 0; i < 4; ++i) level.Obstacles.push_back(gates(reach + 1));
    // Five pairs an eighth of the reach apart span half of it, so all ten gates fall within one
    // reach.
    for (int i = 0; i < 5; ++i) level.Obstacles.push_back(gates(reach / 8));
    Data().Level = 25;
    PoolHelper::Instance().PrepareLevel(level);

    const List<Ref<SceneObject>>& barriers = PrefabManager::Instance->Gates;
    List<int> counts;
    for (const Ref<SceneObject>& barrier : barriers) counts.push_back(PoolOf(*barrier).Count());
    EXPECT_THAT(counts, testing::Each(testing::Ge(10)));
    // None of these gates is pooled again, so ten barriers are in use at the same time.
    for (int i = 0; i < 10; ++i) {
        Gate& gate = PlaceGate(templates::StatGate(), Damage, 2);
        while (!gate.IsBlocked()) gate.SetBarrier();
    }
    // The count includes barriers in use, so it would rise if a pool had to make another copy.
    for (int i = 0; i < barriers.Count(); ++i) EXPECT_EQ(PoolOf(*barriers[i]).Count(), counts[i]) << "none copied";
}

TEST_F(GateTest, HeroGatesShowTheHeroThatTheyGive) {
    Gate& gate = PlaceGate(templates::HeroGate(), RandomSuperHero);
    const auto expectMatchingIcon = [&] {
        // The expected icon is read from the template's table, where the gate kind serves as the
        // index.
        const Gate& original = *templates::HeroGate().Get<Gate>();
        EXPECT_EQ(gate._iconImage->sprite, original._superheroGates[int(gate._gateTypes)].Sprite);
    };
    for (int i = 0; i < 5; ++i) {
        gate.SetType(RandomSuperHero);
        expectMatchingIcon();
    }

    CpiManager::Instance().CpiModeActive = true;
    // The round begins at index 1, comes back to 0 after UnlockableHeroCount turns and starts
    // over, hence the remainder.
    for (int turn = 1; turn < 25; ++turn) {
        gate.SetType(RandomSuperHero);
        EXPECT_EQ(int(gate._gateTypes), turn % UnlockableHeroCount) << "marketing goes round the heroes";
        EXPECT_EQ(gate.GateCount(), 3);
        expectMatchingIcon();
    }

    // With this flag the hero gate adds a hand of its hero instead of changing the first one.
    gate.cpiAddWeaponHand = true;
    gate.SetType(Volter);
    Pass(gate);
    ASSERT_EQ(Row().WeaponCount(), 2);
    EXPECT_EQ(Row().Weapons()[1]->SuperHeroType, SuperHeroType::Volter);
}

TEST_F(GateTest, AGateThatIsNotTakenIsDownBeforeTheRowIsThroughIt) {
    Gate& gate = PlaceGate(templates::AddHandGate(), AddWeapon);
    const SceneObject& front = *gate.Object().FindDescendant("Front");
    // The first number is how far the row still has to go: at 3 the gate stands, at 0 the row is
    // level with it, and at -1 it is past.
    for (const auto& [behind, down] : {std::pair(3.0f, false), std::pair(0.0f, true), std::pair(-1.0f, true)}) {
        // Beside it, as past the other gate of a pair.
        Row().Object().SetPosition({gate.Position().x - 3, measures::RowY, gate.Position().z - behind});
        RunFrames(2);
        // The front is sunk and not switched off, so its height is what tells.
        ASSERT_TRUE(front.IsActive());
        // From behind and above, the camera sees over what is lower than about two thirds of the gate's height.
        EXPECT_EQ(front.LocalPosition().y < -0.6f * measures::GateHeight, down) << behind;
    }
}

TEST_F(GateTest, AHandBallGivesAHandWithItsLastHit) {
    // Copied straight from the template and not drawn from a pool; the reference turns false once
    // the ball is destroyed.
    const Ref<HandBall> ball = templates::HandBall().Copy(Spot).SetActive(true).Get<HandBall>();
    Shoot(*ball, ball->_count - 1);
    EXPECT_EQ(Row().WeaponCount(), 1);
    Shoot(*ball);
    RunFrames();
    EXPECT_EQ(Row().WeaponCount(), 2);
    EXPECT_FALSE(ball);
}

TEST(GateKinds, GatesAndHeroesConvertByNameNotByNumber) {
    // For the heroes that can be unlocked, the numbers of both enums agree; beyond them the
    // conversion cannot go by number.
    for (int i = 0; i < UnlockableHeroCount; ++i) EXPECT_EQ(HeroOf(GateEnumType(i)), SuperHeroType(i));
    EXPECT_EQ(GateOf(SuperHeroType::BruntBadView), GateEnumType::BruntBadView);
    // Kinds without a counterpart convert to an empty result, both for gates that give no hero and
    // for heroes that no gate gives.
    EXPECT_FALSE(HeroOf(GateEnumType::RandomSuperHero) || HeroOf(GateEnumType::Damage));
    EXPECT_FALSE(GateOf(SuperHeroType::Null) || GateOf(SuperHeroType::Glace));
}

}  // namespace
