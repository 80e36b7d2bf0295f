/*
 * Boots the game with a chosen save, pushes it through runs, gates and finish touches, and
 * compares the hero roster, the save and the hand models with what that save should lead to.
 * WithHero builds the save and BootToMenu takes it in, so booting comes before any look at the
 * roster. Many expected numbers follow from the level ranges of the crystal slots, which run on
 * from one hero to the next, so a change to a hero's upgrades moves them.
 */
#include "engine/render/Renderer.h"
#include "game/core/pooling/PrefabManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/HeroBullets.h"
#include "game/runner/finish/Money.h"
#include "game/runner/hands/HeroHands.h"
#include "game/runner/player/WeaponManager.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

class RosterTest : public RowTest {
protected:
    static WeaponManager& Roster() { return WeaponManager::Instance(); }

    // Sets the chosen and the highest unlocked hero to the same index, so the save never names a
    // hero beyond the unlocked ones. The cells become the saved merge grid.
    static GameData WithHero(int hero, List<GridData> cells = {}) {
        GameData record = AtLevel(3);
        record.WeaponIndex = record.WeaponMaxIndex = hero;
        record.GridData = std::move(cells);
        return record;
    }

    /// The steps of a part whose models can be seen.
    static std::vector<int> ShownSteps(const WeaponPart& part) {
        std::vector<int> steps;
        for (int i = 0; i < part.Upgrades.Count(); ++i) {
            const Ref<SceneObject> model = part.Upgrades[i];
            // A model may be active and yet shrunk to nothing, so its scale counts as well. Empty
            // entries in the list are passed over.
            if (model && model->IsActiveSelf() && model->LocalScale().x > 0.01f) steps.push_back(i);
        }
        return steps;
    }
};

TEST_F(RosterTest, SlotLevelsRunOnFromHeroToHero) {
    BootToMenu();
    for (const int side : {0, 1}) {
        int next = 1;
        for (const WeaponData& entry : Roster().Weapons()) {
            EXPECT_EQ(entry.Slots[side]->MinLevel, next);
            // Entry 0 of the upgrades takes up no level, hence the minus one. With four entries
            // and next at 1, the slot covers levels 1 to 3 and the next hero starts at 4.
            next += entry.Weapon->_weaponParts[side].Upgrades.Count() - 1;
            EXPECT_EQ(entry.Slots[side]->MaxLevel, next - 1);
        }
    }
}

TEST_F(RosterTest, AskingForAHeroMakesItCurrentUntilTheNextPlainRequest) {
    BootToMenu();
    EXPECT_TRUE(Roster().GetWeapon(int(SuperHeroType::BruntBadView)).As<RokurenHand>());
    // Both requests give a hand of the same class, so the index is what tells them apart.
    EXPECT_EQ(Roster().CurrentWeaponIndex(), 12);
    EXPECT_EQ(Roster().PrevSlots(), Roster().Weapons()[11].Slots);
    EXPECT_TRUE(Roster().GetWeapon(-1).As<RokurenHand>());
    EXPECT_EQ(Roster().CurrentWeaponIndex(), 0);
    // Hero 0 has no hero before it, so there are no earlier slots to report.
    EXPECT_TRUE(Roster().PrevSlots().empty());
}

TEST_F(RosterTest, ThePrizeUnlocksTheNextHeroWithCrystalsForItAndTheLastHeroIsTheEnd) {
    BootToMenu(WithHero(9));
    StartRun();
    Touch(Layers::FinishWeapon);
    EXPECT_EQ(State(), GameStateName::Win);
    EXPECT_EQ(Data().WeaponIndex, 10);
    const auto& slots = Roster().FinalWeaponSlots();
    // Each gift is the lowest level of one of the new hero's slots, so both crystals fit the hand
    // that was just won.
    EXPECT_THAT(Data().Gifts, testing::ElementsAre(slots[0]->MinLevel, slots[1]->MinLevel));

    Roster()._currentWeaponIndex = 0;
    Roster().GetNewWeapon();
    // Hero 10 is already unlocked and is the last, so one more request leaves the highest index
    // where it was.
    EXPECT_EQ(Data().WeaponMaxIndex, 10);
    EXPECT_TRUE(Roster().GetFinishWeapon(0).As<MystaroHand>());
}

TEST_F(RosterTest, SavedCrystalsDressTheHandFeedItsStatsAndPickItsAmmunition) {
    // Tidor's slots span levels 28 to 30. The second record names a step that no hand has.
    BootToMenu(WithHero(9, {{"Slot1-9", 29, 1, 29}, {"Slot2-9", 35, 30, 30}}));
    StartRun();
    RunFrames(2);

    // Level 28 is step 1 of this slot, so level 29 is step 2 and step 3 has to stay hidden. The
    // superset leaves open whether step 0 shows too.
    EXPECT_THAT(ShownSteps(HandAt(0)._weaponParts[0]), testing::IsSupersetOf({1, 2}));
    EXPECT_THAT(ShownSteps(HandAt(0)._weaponParts[0]), testing::Not(testing::Contains(3)));
    // Level 35 lies beyond the slot's last level, 30, and the hand falls back to its last step, 3.
    EXPECT_THAT(ShownSteps(HandAt(0)._weaponParts[1]), testing::ElementsAre(3));
    EXPECT_FLOAT_EQ(HandAt(0).SlotDamageSum(), 19.0f * 5 / 6);

    Row().HitGate(GateEnumType::AddWeapon, 0);
    // The second hand joins in the middle of the run and must still take its bullet level from the
    // saved crystals.
    EXPECT_EQ(HandAt(1).BulletLevel, 3);
    // The cast to a reference throws if the bullet is of another class, so this line checks the
    // class as well as the view.
    EXPECT_TRUE(dynamic_cast<TidorBullet&>(Shoot()).views[3]->IsActive());
}

// The new hero's popup shows a pooled copy of the hand, which the next level may give to the row while the popup has
// yet to let it go.
TEST_F(RosterTest, EveryHandOfTheRowIsDrawnInTheRunAfterANewHeroIsUnlocked) {
    BootToMenu(WithHero(0));
    StartRun();
    // Exactly the experience that the first socket needs, so that the win which follows unlocks
    // hero 1.
    Data().HeroExperience = Game().HandSwitchPanel->HandSockets[0]->TotalFullExp();
    RunFrames();
    Game().SwitchState(GameStateName::Win);
    ASSERT_EQ(Data().WeaponMaxIndex, 1);
    // The new hero's popup stands over the win screen.
    ASSERT_TRUE(RunUntil([] { return FindTapTarget("Close").state == TapTarget::State::Reachable; }, 5));
    Tap("Close");
    Tap("Continue");
    ASSERT_EQ(State(), GameStateName::Loadout);
    StartRun();
    Row().HitGate(GateEnumType::AddWeapon, 0);
    RunSeconds(1);

    ASSERT_EQ(Row().Weapons().Count(), 2);
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const Hand& hand = HandAt(index);
        EXPECT_TRUE(hand.Object().IsActive());
        const List<Ref<Renderer>> parts = hand.Object().GetAllInChildren<Renderer>();
        // Without this check a hand with no renderers would pass the loop below unseen.
        EXPECT_FALSE(parts.empty());
        for (const Ref<Renderer>& part : parts) {
            EXPECT_TRUE(part->IsEnabled()) << part->Object().Name();
            EXPECT_EQ(part->GetFloat("_DissolveAmount"), 0) << part->Object().Name();
        }
    }
}

// He listens to his slot only once the session is marked, so the order of the two listeners to Play matters.
TEST_F(RosterTest, MerculoHasHisAmmunitionInTheFirstRunAfterALaunch) {
    BootToMenu(WithHero(6, {{"Slot2-6", 20, 1, 20}}));
    StartRun();
    // Crystal level 20 counts as step 2 here, which fits a slot that starts at level 19.
    EXPECT_EQ(HandAt(0).BulletLevel, 2);
}

TEST_F(RosterTest, ANewCrystalLevelSwapsTheModelAndPaysExperienceOnce) {
    BootToMenu();
    Hand& shown = *Roster().WeaponPrefab();
    Data().GridData = {{"Slot2-0", 3, 2, 1}};
    // The second round finds the same crystal again: the model stays at step 3 and the experience
    // stays at 200 instead of growing to 400.
    for (int reset = 0; reset < 2; ++reset) {
        shown.ResetColors(true);
        RunSeconds(1.5f);
        EXPECT_FLOAT_EQ(Data().HeroExperience, 200);
        EXPECT_THAT(ShownSteps(shown._weaponParts[1]), testing::ElementsAre(3));
    }

    // With the grid empty the step has to disappear again, so a reset must also take models away.
    Data().GridData.clear();
    shown.ResetColors(true);
    RunSeconds(1.5f);
    EXPECT_THAT(ShownSteps(shown._weaponParts[1]), testing::Not(testing::Contains(3)));
}

TEST_F(RosterTest, DroppedMoneyLiesOnTheRoadAndPaysByTheChosenHero) {
    BootToMenu(WithHero(1));
    const Ref<Money> money = PrefabManager::Instance->SpawnMoney(RequestSource::Bridge, {0, 3, 5}, false);
    // The money is spawned at height 3 and comes to rest at 1.08, with its x and z unchanged.
    EXPECT_THAT(money->Position(), IsNear({0, 1.08f, 5}));

    // The balance is noted before the row moves onto the money, so the 7 coins are measured as a
    // difference.
    const int coins = Data().Coins;
    Row().Object().Move({0, 0, 5});
    RunFrames(3);
    EXPECT_EQ(Data().Coins - coins, 7);
    EXPECT_FALSE(money->Object().IsActive());
}

}  // namespace
