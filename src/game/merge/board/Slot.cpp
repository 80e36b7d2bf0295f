#include "game/merge/board/Slot.h"

#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/merge/board/GridPart.h"
#include "game/runner/player/WeaponManager.h"

int Slot::CurrentLevel() const {
    const auto isOurs = [&id = _gridPart->ID](const GridData& cell) { return cell.ID == id; };
    const GridData* saved = DataManager::Instance().GridData.Find(isOurs);
    return saved ? saved->Level : 0;
}

float Slot::MaxDamage() const {
    return ShareOf(WeaponManager::Instance().DamageStart, WeaponManager::Instance().DamageIncrement);
}

float Slot::MaxFireRate() const {
    return ShareOf(WeaponManager::Instance().RateStart, WeaponManager::Instance().RateIncrement);
}

float Slot::MaxRange() const {
    return ShareOf(WeaponManager::Instance().RangeStart, WeaponManager::Instance().RangeIncrement);
}

float Slot::ShareOf(float start, float increment) const {
    return (start + increment * float(WeaponIndex)) / float(TotalLevel()) * float(Span());
}

void Slot::RefreshLevelText() {
    if (SlotType == SlotType::AmmoChanger) EventManager::OnGridChange.Raise(SlotType, Step());
}

void Slot::OnEnable() {
    EventManager::OnClickStart.Join(this, &Slot::RefreshLevelText);
}

void Slot::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}
