/*
 * Plays the pets through the whole game: each case puts a save record in place, boots to the menu
 * with it, and then starts a run or taps through the pets tab. Results are read back from the live
 * managers, from the models and texts on show, or from the record on disk. Most expected numbers
 * are worked out from the game's own pet tables, so a change of balance there needs no change
 * here, while a few unlock levels and timings are written out. The singletons can be reached only
 * after the boot, and the pet of a run only after the run has started.
 */
#include "engine/core/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/level/LevelManager.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSocket.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/pets/UpgradeSocket.h"
#include "game/pets/items/FragmentSlider.h"
#include "game/runner/fever/FeverModeManager.h"
#include "game/runner/player/BuffManager.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

// The helpers look the singletons up at every call and keep no reference, so they stay right in
// the cases that quit and relaunch halfway.
class PetsTest : public RowTest {
protected:
    static PetManager& Pets() { return PetManager::Instance(); }
    static PetSwitchPanel& Panel() { return *PetSwitchPanel::instance; }
    // Empty before a run and when the chosen pet is locked, so check CurrentInGamePet first where
    // that is in doubt.
    static Pet& RunPet() { return *Pets().CurrentInGamePet; }

    /// At a level where the first pet is open, having bought its evolutions up to `bought`.
    static GameData WithPet(int level, int bought = 0, int gems = 0) {
        GameData record = AtLevel(level);
        // Only the first pet gets an entry. The index counts from 0, the form a pet starts with,
        // so 2 means that two evolutions were bought.
        record.PetsMaxUpgradeIndexes = {bought};
        record.Diamonds = gems;
        return record;
    }

    /// A card of a worn item, as the item sockets hand it over.
    static FragmentSlider& Card(PetItemCategory category, std::string name, int level) {
        // Each call makes a new object, so a card given to RemoveEquipped is not the one
        // AddEquipped saw and can be matched only by its fields.
        auto& card = CreateObject("Card").Add<FragmentSlider>();
        card.category = category;
        card.fragmentType = std::move(name);
        card.currentLevel = level;
        return card;
    }

    static float Total(PetStatType stat) { return Pets().GetTotalBuffValuePerformant(stat); }
    // Both indexes count from 0, while the names tapped in the panel count from 1: "Evolution2" is
    // evolution 1 here.
    static const PetBaseStats& Base(int pet, int evolution) {
        return Pets().PetBaseStats[pet].StatsByEvolve[evolution];
    }

    // Read from the store and not from Data(), so a change that was made in memory but not written
    // shows up.
    static GameData Saved() { return SaveStore::Load<GameData>(DataManager::RecordKey).value(); }
};

TEST_F(PetsTest, TheBoughtEvolutionsBonusesCountInTheFirstRunAfterALaunch) {
    BootToMenu(WithPet(12, 2));
    StartRun();  // The pets tab was never opened.

    ASSERT_TRUE(Pets().CurrentInGamePet);
    const PetBaseStats& base = Base(0, 2);
    // With a bonus of 0 the comparisons below would hold even if no bonus had been counted.
    ASSERT_GT(base.Damage, 0);
    EXPECT_EQ(std::tuple(Total(PetStatType::Damage), Total(PetStatType::FireRate), Total(PetStatType::Income)),
              std::tuple(base.Damage, base.FireRate, base.Income));
    // Bonuses are percentages on top of the evolution's own value: a list damage of 10 with a
    // bonus of 20 gives 10 * 1.2 = 12.
    EXPECT_FLOAT_EQ(RunPet().Damage(), Pets().PetDamageList[2] * (1 + base.Damage / 100));
    EXPECT_FLOAT_EQ(RunPet().Range(), Pets().PetRangeList[2] * (1 + base.Range / 100));
    EXPECT_FLOAT_EQ(Data().AdditionalRevenue(), 1 + base.Income / 100);
    EXPECT_EQ(RunPet().Object().Parent(), Row().PetParent);
    EXPECT_TRUE(RunPet().Object().IsActive());
}

TEST_F(PetsTest, APetJoinsTheRunOnlyOnceTheLevelIsAboveItsUnlockLevel) {
    for (const auto& [level, joins] : {std::pair(10, false), std::pair(11, true)}) {
        BootToMenu(WithPet(level));
        StartRun();
        EXPECT_EQ(bool(Pets().CurrentInGamePet), joins) << "at level " << level;
        // Each level needs a launch of its own, so that the second pass starts from its record and
        // not from the state the first one left. The last relaunch serves the boot below the loop.
        runtime->Quit();
        Relaunch();
    }

    // A locked pet chosen after a run with one sends the last copy back to its pool.
    BootToMenu(WithPet(11));
    StartRun();
    // Held on its own because InitiatePet empties CurrentInGamePet, and the old copy still has to
    // be looked at afterwards.
    const Ref<Pet> copy = Pets().CurrentInGamePet;
    Data().PetIndex = 1;
    Pets().InitiatePet();
    EXPECT_FALSE(Pets().CurrentInGamePet);
    EXPECT_FALSE(copy->Object().IsActive());
}

TEST_F(PetsTest, TheFireRateBonusCountsUpToThreeHundredPercentAndNeverSlowsThePet) {
    BootToMenu(WithPet(12));
    StartRun();
    const float curve = Pets().PetFireRateList[0];
    // The interval is the curve divided by 1 + bonus / 100, with the bonus held between 0 and 300.
    // So 500 counts as 300 and gives curve / 4, 100 gives curve / 2, and -50 counts as 0 and
    // leaves the curve as it is.
    for (const auto& [bonus, interval] :
         {std::pair(500.0f, curve / 4), {300.0f, curve / 4}, {100.0f, curve / 2}, {-50.0f, curve}}) {
        // Both tables go into the total, so both are emptied on each pass to leave the bonus under
        // test alone in it.
        Pets().buffValues = {};
        Pets().petBaseValues = {};
        Pets().buffValues[size_t(PetStatType::FireRate)] = bonus;
        EXPECT_FLOAT_EQ(RunPet().FireRate(), interval) << "with a bonus of " << bonus;
    }
}

TEST_F(PetsTest, ThePetFiresTheFirstHandsBulletsWithItsOwnDamageAndNothingWhenTheRowIsEmpty) {
    BootToMenu(WithPet(12, 1));
    StartRun();
    // The hands' bullets are in the scene too; the fire point tells the pet's apart. The result is
    // empty while the pet has no bullet out.
    const auto fromPet = [] {
        for (const Ref<Bullet>& bullet : FindAll<Bullet>())
            if (bullet->FirePoint == RunPet()._firePoint) return bullet;
        return Ref<Bullet>();
    };
    ASSERT_TRUE(RunUntil([&] { return bool(fromPet()); }, 3));
    const Bullet& shot = *fromPet();
    EXPECT_EQ(shot.SuperHeroType, HandAt(0).SuperHeroType);
    EXPECT_FLOAT_EQ(shot.Damage, RunPet().Damage());

    Row().DisableAllWeapons();
    RunSeconds(2);
    // No time passes between the two counts, so only the direct call to FireEvent could change the
    // number.
    const int before = FindAll<Bullet>().Count();
    RunPet().FireEvent();
    EXPECT_EQ(FindAll<Bullet>().Count(), before);
}

TEST_F(PetsTest, WithSplitBulletsThePetFiresAFanOfTwoAndInFeverNothing) {
    BootToMenu(WithPet(12));
    StartRun();
    // The pet's own firing is stopped so that the shots found below come from the direct calls
    // alone.
    RunPet().StopFire();
    RunSeconds(2);
    // Gives the split angles of the pet's bullets that were not in the earlier list, so its size
    // is also the number of shots.
    const auto newShots = [](const List<Ref<Bullet>>& before) {
        List<float> angles;
        for (const Ref<Bullet>& bullet : FindAll<Bullet>())
            if (!before.Contains(bullet) && bullet->FirePoint == RunPet()._firePoint)
                angles.push_back(bullet->SplitAngleData.angle);
        return angles;
    };

    BuffManager::Instance().BulletsCanSplit = true;
    List<Ref<Bullet>> before = FindAll<Bullet>();
    RunPet().FireEvent();
    // Five degrees to either side of 90, in whatever order the bullets are found.
    EXPECT_THAT(newShots(before), testing::UnorderedElementsAre(85, 95));

    // Splitting is still on, so this also shows that fever wins over it. Only the flag is set; the
    // mode itself is not started.
    FeverModeManager::Instance()._isInFeverMode = true;
    before = FindAll<Bullet>();
    RunPet().FireEvent();
    EXPECT_THAT(newShots(before), testing::IsEmpty());
    FeverModeManager::Instance()._isInFeverMode = false;
}

TEST_F(PetsTest, APooledCopyFirstTakesOffWhatItWoreAndThenPutsOnWhatIsWorn) {
    BootToMenu(WithPet(12));
    std::vector<std::pair<PetItemCategory, std::string>> placed;
    // The handler writes into a local, so it must be taken off under the same key, the manager's
    // address, before `placed` goes out of scope.
    EventManager::OnItemPlaced.Join(
        &Pets(), [&](PetItemCategory slot, std::string_view name) { placed.emplace_back(slot, name); });
    using enum PetItemCategory;
    // Vectors compare in order, so this fixes the sequence of the slots as well as the empty name
    // that clears each one.
    const std::vector<std::pair<PetItemCategory, std::string>> bare{
        {Accesory, ""}, {Head, ""}, {Skin, ""}, {Weapon, ""}};

    Pets().AddEquipped(Card(Head, "Cap", 2));
    Pets().AddEquipped(Card(Head, "Crown", 3));  // One entry for each slot.
    // Taking off something that was not worn leaves the list as it was.
    Pets().RemoveEquipped(Card(Weapon, "Sword", 1));
    ASSERT_EQ(Pets().equipsOnMerge.Count(), 1);
    StartRun();
    // Five events in all: four that clear the slots, then the Crown. Had the dressing come first,
    // the clearing would have taken it off again.
    auto worn = bare;
    worn.emplace_back(Head, "Crown");
    EXPECT_EQ(placed, worn);

    placed.clear();
    Pets().RemoveEquipped(Card(Head, "Crown", 3));
    Pets().InitiatePet();
    EXPECT_EQ(placed, bare);
    EventManager::OnItemPlaced.Leave(&Pets());
}

TEST_F(PetsTest, AnEvolutionIsBoughtOnceWithGemsAndReachesTheDiskWithThem) {
    BootToMenu(WithPet(12, 0, 500));
    // The price stands under the evolution it leads to, so index 1 is the step from the first form
    // to the second. Index 0 is not asked for here.
    const int price = Panel().PetUpgradePrices[1];
    Tap("PetsTab");
    RunSeconds(0.2f);
    // A copy of the text, since the readout itself changes before the last comparison.
    const std::string firstReadout = Pets().baseStatTexts[0]->text;
    EXPECT_EQ(firstReadout, PetManager::FormatBonus(Base(0, 0).Damage));
    Tap("Evolve");
    // The strip says what the price buys: the pet's bonuses at the next evolution, as the PET row will show them.
    const std::string gain = Panel()._evolveGainText->text;
    EXPECT_TRUE(gain.starts_with("Evolution 2: ")) << gain;
    EXPECT_THAT(gain, testing::HasSubstr(fmt::format("Damage +{}%", FormatNumber(Base(0, 1).Damage, "0.#"))));
    Tap("Evolution2");
    RunSeconds(1);
    // Gems and evolution are read from one saved record, so writing the one without the other
    // fails here.
    EXPECT_EQ(std::tuple(Saved().Diamonds, Saved().PetsMaxUpgradeIndexes[0]), std::tuple(500 - price, 1));
    EXPECT_EQ(Data().PetsUpgradeIndexes[0], 1);
    EXPECT_TRUE(Panel()._evolveGainText->text.starts_with("Evolution 3: ")) << Panel()._evolveGainText->text;

    // The highest evolution bought before the press is already shown; a lower one is shown again for nothing.
    Tap("Evolution2");
    RunSeconds(1);
    Tap("Evolution1");
    RunSeconds(1);
    EXPECT_EQ(std::tuple(Data().Diamonds, Data().PetsMaxUpgradeIndexes[0], Data().PetsUpgradeIndexes[0]),
              std::tuple(500 - price, 1, 0));

    // The tab's readouts follow the evolution bought.
    Tap("EvolveClose");
    Tap("HomeTab");
    Tap("PetsTab");
    RunSeconds(0.5f);
    // The first form is on show again by now, with index 0, yet the bonuses are those of evolution
    // 1: they follow the highest one bought, not the one shown.
    EXPECT_EQ(Pets().baseStatTexts[0]->text, PetManager::FormatBonus(Base(0, 1).Damage));
    EXPECT_NE(Pets().baseStatTexts[0]->text, firstReadout);
}

TEST_F(PetsTest, ABuyThatSpendsTheLastGemsShowsTheNewFormOnThePetAndInTheStrip) {
    BootToMenu(WithPet(55));
    // The price can be read only after the boot, so the gems are set on the live record. The buy
    // leaves 10.
    Data().Diamonds = Panel().PetUpgradePrices[1] + 10;
    Tap("PetsTab");
    RunSeconds(0.5f);
    Tap("Evolve");
    RunSeconds(0.3f);
    Tap("EvolveTo2");
    RunSeconds(0.2f);
    // Looked at early, 0.2 seconds after the tap, because the price has to go at once and not when
    // the change of form is over.
    EXPECT_FALSE(Panel().UpgradeSockets[1]->_evolveButton->Object().IsActive()) << "bought, it has no price to show";
    RunSeconds(1.3f);
    ASSERT_EQ(std::tuple(Data().PetsMaxUpgradeIndexes[0], Data().PetsUpgradeIndexes[0]), std::tuple(1, 1));

    const Pet& model = *Pets().PetList()[0];
    EXPECT_FALSE(model._upgrades[0]->IsActiveSelf());
    EXPECT_TRUE(model._upgrades[1]->IsActiveSelf());
    const UpgradeSocket& first = *Panel().UpgradeSockets[0];
    const UpgradeSocket& second = *Panel().UpgradeSockets[1];
    EXPECT_TRUE(second._selected->IsActive()) << "the new form is the one shown";
    EXPECT_FALSE(first._selected->IsActive());
    // Too few gems are left to show it again once another is shown, but it is bought, and must not look locked.
    EXPECT_FALSE(second._isLocked);
    EXPECT_FALSE(second.UpgradeButton->greysOut);
    EXPECT_FALSE(second._evolveButton->Object().IsActive()) << "nothing is left to buy on this step";
}

TEST_F(PetsTest, TooFewGemsShakeThePriceRedAndSaySoLongEnoughToReadBeforeTheShopOpens) {
    GameData record = WithPet(55, 0, 10);
    record.WeaponMaxIndex = 1;
    BootToMenu(record);
    // Fetched before the taps, so that the shop can be watched while it is still closed.
    const Ref<SceneObject> shop = Game().FindState(GameStateName::Loadout).As<LoadoutState>()->_shopPanel;
    Tap("PetsTab");
    RunSeconds(0.5f);
    Tap("Evolve");
    RunSeconds(0.3f);
    const Text& price = *Panel().UpgradeSockets[1]->_upgradePriceText;
    // A copy, because `price` refers to the live text, whose colour is about to change.
    const Color was = price.color;
    const SceneObject& line = Panel().UpgradeSockets[1]->_shortText->Object();
    Tap("EvolveTo2");
    RunSeconds(0.1f);
    EXPECT_NE(price.color, was) << "the price says why";
    EXPECT_TRUE(line.IsActive());
    // This makes 1.3 seconds since the tap, with the shop still shut; the next wait makes 1.7,
    // with the shop open. The delay must end between the two.
    RunSeconds(1.2f);
    EXPECT_FALSE(shop->IsActive()) << "not yet: the line is still being read";
    EXPECT_TRUE(line.IsActive());
    RunSeconds(0.4f);
    EXPECT_TRUE(shop->IsActive());
    EXPECT_EQ(price.color, was);
    EXPECT_FALSE(line.IsActive());
    // A refused buy takes no gems and opens no evolution.
    EXPECT_EQ(std::tuple(Data().Diamonds, Data().PetsMaxUpgradeIndexes[0]), std::tuple(10, 0));
}

TEST_F(PetsTest, TheTabIsLockedUpToTheFirstPetsLevelAndOnlyOpenPetsCanBeChosen) {
    // Kept outside the loop because the panel it is read from goes with each relaunch, and the
    // boot below needs the number.
    int second = 0;
    for (const auto& [level, open] : {std::pair(10, false), std::pair(11, true)}) {
        BootToMenu(WithPet(level));
        Tap("PetsTab");
        RunSeconds(0.5f);
        EXPECT_EQ(FindTapTarget("PickPet").state == TapTarget::State::Reachable, open) << "at level " << level;
        second = Panel().PetUnlockLevels[1];
        runtime->Quit();
        Relaunch();
    }

    // One above the unlock level, since a pet is still locked at the level itself.
    BootToMenu(WithPet(second + 1));
    Tap("PetsTab");
    Tap("PickPet");
    Tap("PetSocket2");
    RunSeconds(0.5f);
    EXPECT_EQ(Data().PetIndex, 1);
    // The third pet is still locked at this level, so the tap leaves the second one chosen.
    Tap("PetSocket3");
    RunSeconds(0.5f);
    EXPECT_EQ(Data().PetIndex, 1);
    EXPECT_TRUE(Pets().PetList()[1]->Object().IsActive());
    EXPECT_FALSE(Pets().PetList()[0]->Object().IsActive());
}

TEST_F(PetsTest, TheWinScreenLearnsOfTheNextPetAndOfOneThatOpensNow) {
    BootToMenu(WithPet(1));
    // Sockets number their pets from 1, one above the index in PetUnlockLevels, which leaves 0
    // free to mean none.
    const auto next = [] {
        const Ref<PetSocket> socket = Panel().GetNext();
        return socket ? socket->PetIndex : 0;
    };
    const auto opening = [] {
        const Ref<PetSocket> socket = Panel().NewPetUnlocked();
        return socket ? socket->PetIndex : 0;
    };
    const int second = Panel().PetUnlockLevels[1];
    // Pet 1 opens at level 10 but stays the next one through level 50; from 51 on it is pet 2,
    // which opens at its own unlock level. At level 1000 nothing opens and the last answer, 7,
    // stands.
    for (const auto& [level, nextPet, openingPet] :
         {std::tuple(10, 1, 1), {11, 1, 0}, {50, 1, 0}, {51, 2, 0}, {second, 2, 2}, {1000, 7, 0}}) {
        Data().Level = level;
        EXPECT_EQ(std::pair(next(), opening()), std::pair(nextPet, openingPet)) << "at level " << level;
    }
}

}  // namespace

TEST_F(PetsTest, AMenuDuskarStandsAUnitUpUnlessAHolderCarriesIt) {
    BootToMenu(WithPet(12));
    // The names of the object and of its parent are all that differs between the calls; the start
    // position is the same. ResetPet does the lifting, from height 0 to 1.
    const auto place = [](const char* parentName, const char* name) {
        auto& pet = CreateObject(parentName).AddChild(name, {2, 0, 3}).Add<Pet>();
        pet.ResetPet();
        return pet.Object().LocalPosition();
    };
    EXPECT_EQ(place("Stand", "Duskar Pup"), Vec3(2, 1, 3));
    EXPECT_EQ(place("Item Holder", "Duskar Pup"), Vec3(2, 0, 3));
    EXPECT_EQ(place("Stand", "Bibbo"), Vec3(2, 0, 3));
}
