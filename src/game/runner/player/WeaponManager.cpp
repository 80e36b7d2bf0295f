/*
 * Lends out pooled hands, unlocks heroes and numbers the crystal levels of their merge slots. The
 * saved indexes live in DataManager; _currentWeaponIndex is a working copy that LoadData fills
 * once and that GetWeapon, GetNewWeapon and SetWeaponIndex then move. OnFirstFrame gives the slots
 * the level ranges from which GetNewWeapon later picks its gifts.
 */
#include "game/runner/player/WeaponManager.h"

#include <array>

#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/CpiManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/merge/board/WeaponStats.h"
#include "game/merge/panels/HandSocket.h"
#include "game/merge/panels/HandSwitchPanel.h"
#include "game/runner/hands/Hand.h"
#include "game/services/energy/EnergyManager.h"

using namespace engine;

namespace {

constexpr int LastUnlockableHero = UnlockableHeroCount - 1;
constexpr int EnergyForNewHero = 5;

Ref<Hand> TakeFromPool(const WeaponData& entry) {
    return LevelManager::Instance().GetOrAddPool(entry.Weapon->Object()).Get().Get<Hand>();
}

Ref<Slot> SlotOf(const WeaponPart& part) {
    const Ref<GridPart> cell = MergeManager::Instance().FindGrid(part.GridId);
    return cell ? cell->Slot() : nullptr;
}

// Switches the parent of the first slot, and with it the whole group. A hero without slots has
// nothing to switch.
void ShowSlotGroup(const WeaponData& entry, bool shown) {
    if (!entry.Slots.empty()) SetActive(entry.Slots[0]->Object().Parent(), shown);
}

}  // namespace

const List<Ref<Slot>>& WeaponManager::FinalWeaponSlots() const {
    return _weapons[DataManager::Instance().WeaponMaxIndex].Slots;
}

// Hero 0 has no predecessor and gets an empty list.
List<Ref<Slot>> WeaponManager::PrevSlots() const {
    return _currentWeaponIndex == 0 ? List<Ref<Slot>>() : _weapons[_currentWeaponIndex - 1].Slots;
}

// Hero 0 earns the plain amount and each later one half as much again of it: index 3 gives 2.5.
float WeaponManager::MoneyMultiplier() const {
    return 1 + 0.5f * float(DataManager::Instance().WeaponIndex);
}

void WeaponManager::LoadData() {
    // The flag is set on the first call, so later calls don't overwrite an index that has moved on
    // since.
    if (std::exchange(_dataLoaded, true)) return;
    DataManager::Instance().LoadData();
    _currentWeaponIndex = DataManager::Instance().WeaponIndex;
}

void WeaponManager::ActivateCurrentSlot() {
    LoadData();
    for (const WeaponData& entry : _weapons) ShowSlotGroup(entry, false);
    ShowSlotGroup(_currentWeaponData(), true);
    if (WeaponPrefab()) WeaponPrefab()->ResetColors(true);
}

void WeaponManager::SetWeaponIndex() {
    _currentWeaponIndex = DataManager::Instance().WeaponIndex;
    ActivateCurrentSlot();
}

Ref<Hand> WeaponManager::GetWeapon(int index) {
    index = RosterIndex(SuperHeroType(index));
    // Must come before the index changes, since _currentWeaponData() reads it.
    const Ref<Hand> hand = TakeFromPool(index == -1 ? _currentWeaponData() : _weapons[index]);
    _currentWeaponIndex = index == -1 ? DataManager::Instance().WeaponIndex : index;
    return hand;
}

Ref<Hand> WeaponManager::GetFinishWeapon(int increment) {
    // Capped at the last hero, who is offered again once nobody is left to unlock.
    const int hero = std::min(DataManager::Instance().WeaponMaxIndex + 1 + increment, LastUnlockableHero);
    const Ref<Hand> hand = TakeFromPool(_weapons[hero]);
    hand->SetFinishWeapon();
    return hand;
}

void WeaponManager::GetNewWeapon() {
    DataManager& data = DataManager::Instance();
    if (_currentWeaponIndex >= LastUnlockableHero || data.WeaponMaxIndex >= LastUnlockableHero) return;

    LevelManager::Instance().NewHandUnlocked = true;
    ++_currentWeaponIndex;
    const Ref<HandSwitchPanel> panel = GameManager::Instance().HandSwitchPanel;
    // Still uses the old maximum: if that is 2, socket 2 is opened here and hero 3 is unlocked on
    // the next line.
    if (panel && panel->HandSockets.HasIndex(data.WeaponMaxIndex)) panel->HandSockets[data.WeaponMaxIndex]->OpenHand();
    data.WeaponIndex = ++data.WeaponMaxIndex;
    EnergyManager::Instance().IncreaseEnergy(EnergyForNewHero);

    // A first crystal for each of the new hero's slots.
    for (const WeaponPart& part : _weapons[data.WeaponMaxIndex].Weapon->_weaponParts) {
        if (const Ref<Slot> slot = SlotOf(part)) data.AddGift(slot->MinLevel);
    }
    // GetWeapon can make a hero beyond the maximum current; the maximum then catches up.
    data.WeaponMaxIndex = std::max(data.WeaponMaxIndex, _currentWeaponIndex);
}

void WeaponManager::OnFirstFrame() {
    if (GameManager::Instance().IsIdleScene) return;
    LoadData();

    // On each side the crystal levels run on from hero to hero; in marketing mode every hero starts at level 1.
    std::array<int, 2> levelsUsed{};
    for (int hero = 0; hero < _weapons.Count(); ++hero) {
        const Ref<Hand> hand = _weapons[hero].Prefab;
        // The first hero without a prefab ends the numbering, and the refresh of the stats is
        // skipped too.
        if (!hand) return;
        if (CpiManager::Instance().CpiModeActive) levelsUsed = {};

        // The first entry is the starting look, so four upgrades make three steps.
        const auto steps = [&](int side) { return hand->_weaponParts[side].Upgrades.Count() - 1; };
        for (const int side : {0, 1}) {
            const Ref<Slot> slot = SlotOf(hand->_weaponParts[side]);
            if (!slot) continue;
            slot->MinLevel = levelsUsed[side] + 1;
            // With three steps for hero 0 and four for hero 1, a side runs 1 to 3 and then 4 to 7.
            // MinLevel has to be read before the sum grows.
            slot->MaxLevel = levelsUsed[side] += steps(side);
            slot->WeaponIndex = hero;
            slot->_totalLevel = steps(0) + steps(1);
            slot->RefreshLevelText();
        }
    }
    if (const Ref<WeaponStats> stats = MergeManager::Instance().WeaponStats()) stats->Refresh();
}
