#include "game/marketing/IdleWeaponManager.h"

#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/merge/board/GridPart.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/SuperHeroType.h"
#include "game/runner/hands/Hand.h"

using namespace engine;

namespace {

/// The prize and the unlocks stop at the heroes that a player can earn.
constexpr int LastIdleUnlock = UnlockableHeroCount - 1;
/// Marketing views are numbered 1100 and up, and are roster entries 11 and up.
constexpr int ViewNumbers = 1000, ViewDivisor = 100;

Ref<Hand> TakeIdleHand(const IdleWeaponData& entry) {
    return LevelManager::Instance().GetOrAddPool(entry.Weapon->Object()).Get().Get<Hand>();
}

}  // namespace

void IdleWeaponManager::LoadData() {
    if (std::exchange(_dataLoaded, true)) return;
    DataManager::Instance().LoadData();
    _currentWeaponIndex = DataManager::Instance().WeaponIndex;
}

void IdleWeaponManager::SetWeaponIndex() {
    _currentWeaponIndex = DataManager::Instance().WeaponIndex;
}

Ref<Hand> IdleWeaponManager::GetWeapon(int index) {
    if (index >= ViewNumbers) index /= ViewDivisor;
    const int entry = index == -1 ? _currentWeaponIndex : index;
    if (!_weapons.HasIndex(entry)) {
        Log::Warning("The idle roster has no hero {}", entry);
        return {};
    }
    const Ref<Hand> hand = TakeIdleHand(_weapons[entry]);
    _currentWeaponIndex = index == -1 ? DataManager::Instance().WeaponIndex : index;
    return hand;
}

void IdleWeaponManager::GetNewWeapon() {
    DataManager& data = DataManager::Instance();
    // A hero gate can take the current hero back below the highest, which must not then run past the roster.
    const int next = std::max(_currentWeaponIndex, data.WeaponMaxIndex) + 1;
    if (_currentWeaponIndex > LastIdleUnlock || !_weapons.HasIndex(next)) return;

    LevelManager::Instance().NewHandUnlocked = true;
    ++_currentWeaponIndex;
    ++data.WeaponMaxIndex;
    data.WeaponIndex = data.WeaponMaxIndex;
    for (const WeaponPart& part : _weapons[_currentWeaponIndex].Weapon->_weaponParts) {
        const Ref<GridPart> cell = MergeManager::Instance().FindGrid(part.GridId);
        if (cell && cell->Slot()) data.AddGift(cell->Slot()->MinLevel);
    }
    data.WeaponMaxIndex = std::max(data.WeaponMaxIndex, _currentWeaponIndex);
}

Ref<Hand> IdleWeaponManager::GetFinishWeapon(int increment) {
    const int entry = std::min(DataManager::Instance().WeaponMaxIndex + 1 + increment, LastIdleUnlock);
    const Ref<Hand> hand = TakeIdleHand(_weapons[entry]);
    hand->SetFinishWeapon();
    return hand;
}
