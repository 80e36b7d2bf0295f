/*
 * Ties a board cell to the crystal it holds and answers for its level limits, which come from the
 * weapon slot if it has one. Hold joins the two sides: the cell keeps the reference, and the
 * crystal is moved onto it.
 */
#include "game/merge/board/GridPart.h"

#include "engine/physics/Collider.h"
#include "engine/storage/Stores.h"
#include "game/merge/board/Chest.h"
#include "game/merge/board/Slot.h"

using namespace engine;

void GridPart::OnCreate() {
    if (!_slot) _slot = Get<::Slot>();
    // Written only when absent, so a stored value survives; a plain cell starts at 0.
    if (!Prefs::Has(ID)) Prefs::SetInt(ID, MinLevel() - 1);
}

void GridPart::OnDisable() {
    SetActive(_mergeParticle, false);
}

void GridPart::SetChest(Ref<::Chest> chest) {
    _tween.Kill();
    _chest = chest;
}

int GridPart::MinLevel() const {
    return _slot ? _slot->MinLevel : 1;
}

int GridPart::MaxLevel() const {
    return _slot ? _slot->MaxLevel : std::numeric_limits<int>::max();
}

int GridPart::UpgradeIndex() const {
    return _slot ? _slot->UpgradeIndex() : -1;
}

// On a plain cell this reads the crystal itself, so the cell must be occupied.
int GridPart::HighestLevel() const {
    return _slot ? std::min(_slot->HighestLevel(), _slot->MaxLevel) : _chest->Level();
}

GridData GridPart::Record() const {
    return {.ID = ID, .Level = _chest->Level(), .UpgradeIndex = UpgradeIndex(), .HighestLevel = HighestLevel()};
}

void GridPart::Hold(::Chest& chest) {
    SetChest(chest);
    chest.SetGridPosition(this);
    RefreshSlotText();
}

void GridPart::SetSelectable(bool selectable) {
    _collider->SetEnabled(selectable);
}

void GridPart::RefreshSlotText() {
    if (_slot) _slot->RefreshLevelText();
}

void GridPart::Merge() {
    if (Object().IsActive()) Run(RestartMergeParticle());
}

Sequence GridPart::RestartMergeParticle() {
    // Switching off and on across a frame's end restarts an effect that is still showing.
    SetActive(_mergeParticle, false);
    co_await EndOfFrame();
    SetActive(_mergeParticle, true);
}
