#include "playtest/PetKeeper.h"

#include "engine/ui/Inspection.h"
#include "game/core/data/DataManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"

using namespace engine;

namespace playtest {
namespace {

/// Long enough for a panel to slide and a pet to spin.
constexpr float PetGestureSeconds = 0.4f, EvolveSeconds = 1.2f;
/// How many runs a player will save for an evolution, rather than open chests meanwhile.
constexpr float SavingRuns = 30;

bool TapIfReachable(Driver& driver, const std::string& name, float then = PetGestureSeconds) {
    const TapTarget target = FindTapTarget(name);
    if (target.state != TapTarget::State::Reachable) return false;
    driver.Tap(target.screenPoint);
    driver.Wait(then);
    return true;
}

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
    return next < panel.PetUpgradePrices.Count() && data.Level > panel.EvolveLevel() ? next : -1;
}

}  // namespace

int GemsKeptForEvolution(float gemsPerRun) {
    if (!PetSwitchPanel::instance || !DataManager::HasInstance()) return 0;
    const int pet = NewestOpenPet();
    const int next = pet < 0 ? -1 : NextEvolution(pet);
    if (next < 0) return 0;
    const int price = PetSwitchPanel::instance->PetUpgradePrices[next];
    const bool inReach = float(price - DataManager::Instance().Diamonds) <= SavingRuns * gemsPerRun;
    return inReach ? price : 0;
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

    const auto before = std::tuple(data.PetIndex, data.PetsMaxUpgradeIndexes[pet]);
    if (!TapIfReachable(driver, "PetsTab")) return false;
    if (choose && TapIfReachable(driver, "PickPet")) {
        TapIfReachable(driver, fmt::format("PetSocket{}", pet + 1));
        TapIfReachable(driver, "PickerClose");
    }
    if (evolve && data.PetIndex == pet && TapIfReachable(driver, "Evolve")) {
        TapIfReachable(driver, fmt::format("EvolveTo{}", next + 1), EvolveSeconds);
        TapIfReachable(driver, "EvolveClose");
    }
    TapIfReachable(driver, "HomeTab");
    return std::tuple(data.PetIndex, data.PetsMaxUpgradeIndexes[pet]) != before;
}

}  // namespace playtest
