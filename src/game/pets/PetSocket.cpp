/*
 * Draws a pet's socket on the picker and carries the choice of that pet through the rest of the
 * game. A choice first writes the pet's index to `DataManager`; after a wait, the panel's methods
 * called here read it back from there. The frame, the row's gun, the evolution strip and the worn
 * items follow in that order, and the event comes last, once the items are on.
 */
#include "game/pets/PetSocket.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/WeaponStats.h"
#include "game/pets/Pet.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

/// Long enough for the tap's own sound and sinking button to show before the tab changes under the finger.
constexpr int SwitchMilliseconds = 50;
/// Items come off the old pet before they go on the new one.
constexpr int ReequipMilliseconds = 10;
constexpr int FocusMilliseconds = 55;

}  // namespace

void PetSocket::Unlock(bool unlock, bool selected) {
    // Goes first, because it sets the `_isLocked` that the next line reads.
    ShowLook(unlock, selected);
    SetActive(_unlockText, _isLocked);
    const List<int>& levels = PetSwitchPanel::instance->PetUnlockLevels;
    // `PetIndex` counts from 1 and the list from 0, so pet 3 reads `levels[2]`. With no entry the
    // text stays as it was.
    if (levels.HasIndex(PetIndex - 1)) _unlockText->text = fmt::format("Unlocks at level {}", levels[PetIndex - 1]);
}

void PetSocket::Switch() {
    if (!_isLocked) RunAsync(Switching());
}

Sequence PetSocket::Switching() {
    DataManager& data = DataManager::Instance();
    data.PetIndex = PetIndex - 1;
    co_await Milliseconds(SwitchMilliseconds);

    PetSwitchPanel& panel = *PetSwitchPanel::instance;
    PetManager& pets = PetManager::Instance();
    // Clears this socket's frame along with the others, so it must come before the frame is
    // switched on below.
    panel.UnSelectAll();
    pets.ActivateCurrentSlot();
    if (pets.PetList().HasIndex(data.PetIndex)) pets.PetList()[data.PetIndex]->ResetPet();
    if (const Ref<Player> row = GameManager::Instance().Player) row->ResetGun();
    _selected->SetActive(true);
    SetActive(_bg->Object().Parent(), false);
    if (const Ref<WeaponStats> stats = MergeManager::Instance()._weaponStats) stats->Refresh();

    panel.UnlockUpgrades();
    panel.UpdateActivePet();
    pets.UnequipAll();
    co_await Milliseconds(ReequipMilliseconds);
    pets.EquipPhysicalItems();
    EventManager::OnPetEvolve.Raise();
}

void PetSocket::InvokePetFocus() {
    // The lambda captures nothing: its closure is a temporary, so a capture read after the wait
    // would dangle.
    RunAsync([]() -> Sequence {
        co_await Milliseconds(FocusMilliseconds);
        EventManager::OnPetFocus.Raise(true);
    }());
}
