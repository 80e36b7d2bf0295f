/*
 * Plays the idle prototype in its own scene, from START to the prize, the gap or the money tank,
 * and checks the row, its gates and the roster of heroes. Pressing START begins each run, putting
 * the gates and the row's counts back, so several tests press it twice to compare a second run
 * with the first. Some tests steer by keys or move the row sideways to choose what it meets, and
 * others call the gate and roster methods directly.
 */
#include "engine/input/Input.h"
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CharacterControllerIdle.h"
#include "game/marketing/IdleGameManager.h"
#include "game/marketing/IdleGate.h"
#include "game/marketing/IdlePlayer.h"
#include "game/marketing/IdleWeaponManager.h"
#include "game/runner/hands/Hand.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The idle prototype's own scene, with the real road.
class IdlePrototypeTest : public GameTest {
protected:
    void SetUp() override {
        scenes::Register();
        // The scene is looked up by its name among the showcases. If none matched, nothing would
        // open, and the assertion on the manager would end the test before its body ran.
        for (const scenes::Showcase& showcase : scenes::Showcases()) {
            if (showcase.name == std::string_view("idle-prototype")) Scenes::Open(showcase.build);
        }
        RunSeconds(0.5f);
        ASSERT_TRUE(IdleGameManager::Instance);
    }

    static IdlePlayer& IdleRow() { return *IdleGameManager::Instance->IdlePlayer; }
    static IdleWeaponManager& Roster() { return *IdleWeaponManager::Instance; }
    static float Z() { return IdleRow().Position().z; }
};

TEST_F(IdlePrototypeTest, NothingMovesUntilPlayStartsAndTheRowStopsForGoodAtThePrize) {
    const float start = Z();
    RunSeconds(2);
    EXPECT_EQ(Z(), start);

    Tap("START");
    const float started = Time::Now();
    ASSERT_TRUE(RunUntil([] { return LevelManager::Instance().NewHandUnlocked; }, 60));
    EXPECT_GT(Time::Now() - started, 20) << "long enough to film";
    // Run straight, the row takes every gate down the middle and passes the red ones beside them.
    EXPECT_EQ(IdleRow().WeaponCount(), 3);
    // These totals hold only for a row that is never steered: it meets the middle gates and leaves
    // the range at 0, because the red gate that lowers it stands to the side.
    EXPECT_EQ(IdleRow()._fireRateCount, 20);
    EXPECT_EQ(IdleRow()._damageCount, 5);
    EXPECT_EQ(IdleRow()._rangeCount, 0);
    EXPECT_EQ(Data().WeaponMaxIndex, 1);
    EXPECT_EQ(Data().Gifts.Count(), 2) << "a first crystal for each of the new hero's slots";
    const float prize = Z();
    RunSeconds(2);
    EXPECT_EQ(Z(), prize) << "the prize clears the move flag, and the row holds still";
    EXPECT_EQ(State(), GameStateName::Loadout);

    // The gates stand again for the next run, which takes the first of them once more.
    Tap("START");
    EXPECT_EQ(IdleRow().WeaponCount(), 1);
    EXPECT_TRUE(RunUntil([] { return IdleRow().WeaponCount() == 2; }, 10));
}

TEST_F(IdlePrototypeTest, ShotsCountAStatGateUpUntilItIsPassedAndItStandsAtItsOwnNumberForTheNextRun) {
    Ref<IdleGate> fireRate;
    for (const Ref<IdleGate>& gate : FindAll<IdleGate>())
        if (gate->kind == GateEnumType::FireRate) fireRate = gate;
    ASSERT_TRUE(fireRate && fireRate->value);
    ASSERT_EQ(fireRate->value->text, "+20");

    Tap("START");
    Tap("FIRE");
    ASSERT_TRUE(RunUntil([&] { return fireRate->IsPassed(); }, 30));
    // The number is read once the gate has been passed, when shots no longer change it. The row's
    // count and the gate's text must both agree with it, and the text carries a sign, as in "+20".
    const int shotUp = fireRate->count;
    EXPECT_GT(shotUp, 20);
    EXPECT_EQ(fireRate->value->text, fmt::format("{:+}", shotUp));
    EXPECT_EQ(IdleRow()._fireRateCount, shotUp) << "the row takes the number the gate showed";
    RunSeconds(1);
    EXPECT_EQ(fireRate->count, shotUp) << "a passed gate is no longer counted up";

    // The gate keeps its raised number until the run is over and START is pressed again, so the
    // test waits for the row to stop first.
    ASSERT_TRUE(RunUntil([] { return !IdleRow().CharacterController()->CanMove(); }, 60));
    Tap("START");
    EXPECT_EQ(fireRate->count, 20);
    EXPECT_EQ(fireRate->value->text, "+20");
}

TEST_F(IdlePrototypeTest, TheRowLosesInTheGapAndNeverWins) {
    Tap("START");
    // Moving the row to the left takes it through the red gate there, which costs 4 range, and
    // then into the gap.
    IdleRow().Object().SetPosition({-1.3f, 1.5f, 0});
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 40));
    EXPECT_FALSE(IdleRow().CharacterController()->IsEnabled());
    EXPECT_LT(Z(), 141);
    EXPECT_EQ(IdleRow()._rangeCount, -4) << "the red gate on the left";

    // Once more, into the money tank.
    Tap("START");
    IdleRow().Object().SetPosition({1.3f, 1.5f, 0});
    ASSERT_TRUE(RunUntil([] { return !IdleRow().CharacterController()->CanMove(); }, 40));
    const float hit = Z();
    // The throw is looked at twice: 0.3 seconds after the hit the row is still tilted, and a
    // second later it must be upright at its old height, three units back. A hit at z 100 would
    // leave it near 97.
    RunSeconds(0.3f);
    EXPECT_GT(Angle(IdleRow().Object().Rotation(), Quat()), 10) << "reared up in the air";
    RunSeconds(1);
    EXPECT_LT(Angle(IdleRow().Object().Rotation(), Quat()), 0.5f) << "back on its feet, not on its side";
    EXPECT_NEAR(IdleRow().Position().y, 1.5f, 0.01f);
    EXPECT_NEAR(Z(), hit - 3, 0.2f) << "thrown back off the tank";
    EXPECT_EQ(State(), GameStateName::Loadout);
}

TEST_F(IdlePrototypeTest, SteeringHoldsTheRowWithinTheRoad) {
    Tap("START");
    CharacterControllerIdle& movement = *IdleRow().CharacterController();
    movement.SetSpeed(1);  // Slow enough to stay short of the gap and the tank.
    // The row's middle stays a quarter unit inside either edge. A road 5 wide would give 2.25 to
    // each side.
    const float edge = (movement.RoadWidth - 0.5f) / 2;
    for (const auto& [key, x] : {std::pair(Key::Right, edge), {Key::Left, -edge}}) {
        Input::FeedKey(key, true);
        RunSeconds(5);
        EXPECT_NEAR(IdleRow().Position().x, x, 0.01f);
        // The key is released, and a frame run, before the other direction is pressed, so the two
        // never pull against each other.
        Input::FeedKey(key, false);
        RunFrames(1);
    }
}

TEST_F(IdlePrototypeTest, AGateWithinASecondOfTheLastDoesNothing) {
    Tap("START");
    IdleRow().HitGate(GateEnumType::AddWeapon, 0);
    // This second gate comes in the same moment as the first and is lost, not saved up: the damage
    // stays 0. After 1.1 seconds a hero gate works again, and it changes the hero while keeping
    // both hands.
    IdleRow().HitGate(GateEnumType::Damage, 5);
    EXPECT_EQ(IdleRow().WeaponCount(), 2);
    EXPECT_EQ(IdleRow()._damageCount, 0);
    RunSeconds(1.1f);
    IdleRow().HitGate(GateEnumType::Gauntor, 0);
    EXPECT_EQ(IdleRow().WeaponCount(), 2);
    EXPECT_EQ(IdleRow().GetFirstWeapon()->SuperHeroType, SuperHeroType::Gauntor);
}

TEST_F(IdlePrototypeTest, TheRosterLendsEveryEntryAndUnlocksOnlyWhileThereIsANextHero) {
    ASSERT_EQ(Roster().Weapons().Count(), RosterSize);
    // Borrowing a hand also makes its entry the current one, here 12. An index of -1 goes back to
    // the saved hero, and the borrowed hand is returned to its pool at the end.
    const Ref<Hand> view = Roster().GetWeapon(int(SuperHeroType::BruntBadView));
    EXPECT_EQ(view->Object().Name(), Roster().Weapons()[12].Weapon->Object().Name() + "(Clone)");
    EXPECT_EQ(Roster().CurrentWeaponIndex(), 12);
    Roster().GetWeapon(-1);
    EXPECT_EQ(Roster().CurrentWeaponIndex(), Data().WeaponIndex);
    view->SendToPool();

    struct Case {
        int current, highest;
        int current2, highest2;  ///< After the unlock.
    };
    // Hero 3 with 5 as the highest moves both on by one, to 4 and 6. With the highest at 11 or at
    // the roster's last entry there is no next hero, and both numbers stay.
    for (const Case& c : {Case{3, 5, 4, 6}, {11, 11, 11, 11}, {0, RosterSize - 1, 0, RosterSize - 1}}) {
        SCOPED_TRACE(fmt::format("hero {} of {}", c.current, c.highest));
        Data().WeaponIndex = c.current;
        Data().WeaponMaxIndex = c.highest;
        // The saved numbers are written first, because the roster has to take them up before it
        // unlocks anything.
        Roster().SetWeaponIndex();
        Roster().GetNewWeapon();
        EXPECT_EQ(Roster().CurrentWeaponIndex(), c.current2);
        EXPECT_EQ(Data().WeaponMaxIndex, c.highest2);
    }
    EXPECT_EQ(Roster().GetFinishWeapon(5)->SuperHeroType, SuperHeroType(UnlockableHeroCount - 1));
}

}  // namespace
