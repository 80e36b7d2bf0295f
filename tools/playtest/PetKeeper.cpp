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

}  // namespace

bool TendPets(Driver& driver) {
    if (!PetSwitchPanel::instance) return false;
    const PetSwitchPanel& panel = *PetSwitchPanel::instance;
    const DataManager& data = DataManager::Instance();
    const int pet = NewestOpenPet();
    if (pet < 0) return false;
    const int next = data.PetsMaxUpgradeIndexes[pet] + 1;
    const bool choose = data.PetIndex != pet;
    const bool evolve = next < panel.PetUpgradePrices.Count() && data.Level > panel.EvolveLevel() &&
                        data.Diamonds >= panel.PetUpgradePrices[next];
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
