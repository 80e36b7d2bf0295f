#include "game/merge/board/WeaponStats.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

using Stat = float (Slot::*)() const;

float ShareReached(const List<Ref<Slot>>& slots, Stat current, Stat most) {
    float reached = 0, possible = 0;
    for (const Ref<Slot>& slot : slots) {
        reached += (*slot.*current)();
        possible += (*slot.*most)();
    }
    return possible > 0 ? reached / possible : 0;
}

}  // namespace

void WeaponStats::Refresh() {
    const WeaponManager& roster = WeaponManager::Instance();
    const List<Ref<Slot>>& slots = roster.CurrentSlots();
    _filledDamage->SetValue(ShareReached(slots, &Slot::CurrentDamage, &Slot::MaxDamage));
    _filledRange->SetValue(ShareReached(slots, &Slot::CurrentRange, &Slot::MaxRange));
    _filledFireRate->SetValue(ShareReached(slots, &Slot::CurrentFireRate, &Slot::MaxFireRate));
    _income->text = FormatNumber(roster.MoneyMultiplier(), "0.#") + "x";
}

bool WeaponStats::AreStatsMaxLevel() const {
    return std::ranges::all_of(WeaponManager::Instance().FinalWeaponSlots(),
                               [](const Ref<Slot>& slot) { return slot->CurrentLevel() >= slot->MaxLevel; });
}
