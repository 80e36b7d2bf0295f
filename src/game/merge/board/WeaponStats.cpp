/*
 * Fills the stat bars and figures of the merge screen from the slots of the current hero. Refresh
 * runs when the component is enabled and again after Selector settles a drop. The bars show how
 * much of the slots' possible total is reached, while the figures pass the summed slot stats
 * through the player's own starting formulas.
 */
#include "game/merge/board/WeaponStats.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/Slot.h"
#include "game/runner/player/Player.h"
#include "game/runner/player/WeaponManager.h"

using namespace engine;

namespace {

using Stat = float (Slot::*)() const;

// Sums before dividing, so larger slots weigh more: slots at 3 of 6 and 0 of 2 give 3 / 8, not the
// average of a half and zero. No slots, or slots worth nothing, give an empty bar.
float ShareReached(const List<Ref<Slot>>& slots, Stat current, Stat most) {
    float reached = 0, possible = 0;
    for (const Ref<Slot>& slot : slots) {
        reached += (*slot.*current)();
        possible += (*slot.*most)();
    }
    return possible > 0 ? reached / possible : 0;
}

float Sum(const List<Ref<Slot>>& slots, Stat stat) {
    float sum = 0;
    for (const Ref<Slot>& slot : slots) sum += (*slot.*stat)();
    return sum;
}

void Show(const Ref<Text>& text, std::string figure) {
    if (text) text->text = std::move(figure);
}

/// The figures as the row's own rules make them from the slots at the start of a run, before any gate.
void ShowFigures(const WeaponStats& stats, const List<Ref<Slot>>& slots) {
    const Ref<Player> player = GameManager::HasInstance() ? GameManager::Instance().Player : nullptr;
    if (!player) return;
    const float interval = player->StartingFireRate(Sum(slots, &Slot::CurrentFireRate));
    Show(stats._damageText, FormatNumber(player->StartingDamage(Sum(slots, &Slot::CurrentDamage)), "0.#"));
    // The player returns seconds between volleys, so 0.5 is shown as "2/s". An interval of zero or
    // less leaves the text blank instead of dividing by it.
    Show(stats._fireRateText, interval > 0 ? FormatNumber(1 / interval, "0.#") + "/s" : "");
    Show(stats._rangeText, FormatNumber(player->StartingRange(Sum(slots, &Slot::CurrentRange)), "0") + " m");
}

}  // namespace

void WeaponStats::Refresh() {
    const WeaponManager& roster = WeaponManager::Instance();
    const List<Ref<Slot>>& slots = roster.CurrentSlots();
    _filledDamage->SetValue(ShareReached(slots, &Slot::CurrentDamage, &Slot::MaxDamage));
    _filledRange->SetValue(ShareReached(slots, &Slot::CurrentRange, &Slot::MaxRange));
    _filledFireRate->SetValue(ShareReached(slots, &Slot::CurrentFireRate, &Slot::MaxFireRate));
    _income->text = FormatNumber(roster.MoneyMultiplier(), "0.#") + "x";
    ShowFigures(*this, slots);
}

bool WeaponStats::AreStatsMaxLevel() const {
    // An empty slot list also counts as maxed, because all_of is true for it.
    return std::ranges::all_of(WeaponManager::Instance().FinalWeaponSlots(),
                               [](const Ref<Slot>& slot) { return slot->CurrentLevel() >= slot->MaxLevel; });
}
