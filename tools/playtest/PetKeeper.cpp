/*
 * Looks after the pets during automated play: it finds the newest unlocked pet, works out its next
 * evolution, and taps through the pets tab to choose the one or buy the other. The same lookups
 * tell how many gems that evolution calls for. The functions read the live panel and the player's
 * data, and return early while the panel does not exist.
 */
#include "playtest/PetKeeper.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

namespace playtest {
namespace {

/// Long enough for a panel to slide and a pet to spin.
constexpr float EvolveSeconds = 1.2f;
/// How many runs a player will save for an evolution, rather than open chests meanwhile.
constexpr float SavingRuns = 30;

// Goes through every socket without stopping, so the highest unlocked index wins even if a lower
// one is locked. With none open it is -1, which callers must rule out before indexing.
int NewestOpenPet() {
    const PetSwitchPanel& panel = *PetSwitchPanel::instance;
    int newest = -1;
    for (int pet = 0; pet < panel.PetSockets.Count(); ++pet)
        if (PetManager::IsUnlocked(pet)) newest = pet;
    return newest;
}

/// The next evolution of a pet that can be bought now, or -1.
int NextEvolution(int pet) {
    const PetSwitchPanel& panel = *PetSwitchPanel::instance;
    const DataManager& data = DataManager::Instance();
    const int next = data.PetsMaxUpgradeIndexes[pet] + 1;
    // The level has to be past EvolveLevel, not just at it. Gems play no part here; callers
    // compare the price themselves.
    return next < panel.PetUpgradePrices.Count() && data.Level > panel.EvolveLevel() ? next : -1;
}

}  // namespace

int GemsKeptForEvolution(float gemsPerRun) {
    if (!PetSwitchPanel::instance || !DataManager::HasInstance()) return 0;
    const int pet = NewestOpenPet();
    const int next = pet < 0 ? -1 : NextEvolution(pet);
    if (next < 0) return 0;
    const int price = PetSwitchPanel::instance->PetUpgradePrices[next];
    // With a price of 500, 200 gems and 10 gems a run, the missing 300 equals 30 * 10, so all 500
    // are kept; at 9 a run nothing is. Once the gems cover the price, the difference is zero or
    // less and passes even at 0 a run.
    const bool inReach = float(price - DataManager::Instance().Diamonds) <= SavingRuns * gemsPerRun;
    return inReach ? price : 0;
}

int NextEvolutionPrice() {
    if (!PetSwitchPanel::instance || !DataManager::HasInstance()) return 0;
    const List<int>& prices = PetSwitchPanel::instance->PetUpgradePrices;
    const List<int>& bought = DataManager::Instance().PetsMaxUpgradeIndexes;
    // With no pet open this falls back to the first one, and the player's level is not looked at,
    // so a price comes back before the evolution is available.
    const int pet = std::max(NewestOpenPet(), 0);
    const int next = (bought.HasIndex(pet) ? bought[pet] : 0) + 1;
    return prices.HasIndex(next) ? prices[next] : 0;
}

bool TendPets(Driver& driver) {
    if (!PetSwitchPanel::instance) return false;
    const PetSwitchPanel& panel = *PetSwitchPanel::instance;
    const DataManager& data = DataManager::Instance();
    const int pet = NewestOpenPet();
    if (pet < 0) return false;
    const int next = NextEvolution(pet);
    const bool choose = data.PetIndex != pet;
    const bool evolve = next >= 0 && data.Diamonds >= panel.PetUpgradePrices[next];
    if (!choose && !evolve) return false;

    // Copies of the values, compared again at the end: success means that the data changed, not
    // that the taps landed.
    const auto before = std::tuple(data.PetIndex, data.PetsMaxUpgradeIndexes[pet]);
    if (!driver.TapIfReachable("PetsTab")) return false;
    if (choose && driver.TapIfReachable("PickPet")) {
        driver.TapIfReachable(fmt::format("PetSocket{}", pet + 1));
        driver.TapIfReachable("PickerClose");
    }
    // `data` is a reference, so this sees whether the pick above took effect; otherwise the gems
    // would go to another pet. Object names count from one: index 2 is "EvolveTo3".
    if (evolve && data.PetIndex == pet && driver.TapIfReachable("Evolve")) {
        driver.TapIfReachable(fmt::format("EvolveTo{}", next + 1), EvolveSeconds);
        driver.TapIfReachable("EvolveClose");
    }
    driver.TapIfReachable("HomeTab");
    return std::tuple(data.PetIndex, data.PetsMaxUpgradeIndexes[pet]) != before;
}

}  // namespace playtest
