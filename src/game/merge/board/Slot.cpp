/*
 * Describes a weapon slot to the rest of the game: which crystal level it holds, what share of the
 * hero's stats it can give, and what its label says. The crystal itself is read through the slot's
 * grid cell, whose ID also keys the stored data. The label normally shows the level range;
 * ShowRefusal replaces it for a moment and EndRefusal restores it.
 */
#include "game/merge/board/Slot.h"

#include "engine/storage/Stores.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/GridPart.h"
#include "game/runner/player/WeaponManager.h"

const std::string& Slot::UniqueID() const {
    return _gridPart->ID;
}

engine::Ref<Chest> Slot::Chest() const {
    return _gridPart->Chest();
}

engine::Color Slot::Color() const {
    return Chest()->Color;
}

int Slot::HighestLevel() const {
    return std::max(engine::Prefs::GetInt(UniqueID()), 0);
}

int Slot::CurrentLevel() const {
    // A crystal on the board wins over the saved record, which is consulted only in the idle
    // scene.
    if (!IsEmpty()) return Chest()->Level();
    if (!GameManager::Instance().IsIdleScene) return 0;
    const auto isOurs = [&id = UniqueID()](const GridData& cell) { return cell.ID == id; };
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
    // With start 10, increment 2, weapon index 1, 8 levels in total and a span of 4, the slot's
    // share is (10 + 2) / 8 * 4 = 6. A partner slot spanning the other 4 levels gives the
    // remaining 6.
    return (start + increment * float(WeaponIndex)) / float(TotalLevel()) * float(Span());
}

void Slot::RefreshLevelText() {
    ShowRange();
    const int level = IsEmpty() ? 0 : Chest()->Level();
    if (SlotType == SlotType::AmmoChanger) EventManager::OnGridChange.Raise(SlotType, StepOf(level));
}

void Slot::ShowRange() const {
    if (_levelRangeText) _levelRangeText->text = fmt::format("Level\n{} - {}", MinLevel, MaxLevel);
}

void Slot::ShowRefusal(int level) {
    constexpr float RefusalSeconds = 1.6f;
    constexpr engine::Color Refused = engine::Color::Hex(0xFF4D5A);
    if (!_levelRangeText || (level >= MinLevel && IsEmpty())) return;
    // Stored only once per refusal, since a second one within the time would otherwise take the
    // red for the label's own colour.
    if (!_rangeColor) _rangeColor = _levelRangeText->color;
    // Too weak for the slot, or other than the crystal in it, with which it does not merge.
    _levelRangeText->text = level < MinLevel ? fmt::format("Needs\nLevel {}+", MinLevel)
                                             : fmt::format("Drop a {}\nto merge", CurrentLevel());
    _levelRangeText->color = Refused;
    // Without this, the timer of an earlier refusal would cut the new one short.
    CancelScheduled(&Slot::EndRefusal);
    Schedule(RefusalSeconds, &Slot::EndRefusal);
}

void Slot::EndRefusal() {
    if (_levelRangeText && _rangeColor) _levelRangeText->color = *_rangeColor;
    _rangeColor.reset();
    ShowRange();
}

void Slot::OnEnable() {
    ShowRange();
    EventManager::OnClickStart.Join(this, &Slot::RefreshLevelText);
}

void Slot::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}
