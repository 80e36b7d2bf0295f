/*
 * Applies numbers from the remote configuration to the interstitials, the gates and the first pet.
 * AnalyticsManager calls `ReadyAbTest` on each update, so its changes have to bear repetition.
 * `_loweredGates` serves for that: it is set while the gates are lowered and holds what
 * `RaiseGates` must put back.
 */
#include "game/services/analytics/AbTestManager.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/merge/panels/GateSwitchPanel.h"
#include "game/pets/PetLockedArea.h"
#include "game/pets/PetManager.h"
#include "game/pets/PetSwitchPanel.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

constexpr int GateShift = 5;
constexpr int FirstPetLevel = 10, FirstPetLevelOfTestGroup = 50;
constexpr int LastLevelWithoutDoubleHand = 5;

List<UnlockableGates>* PanelGates() {
    const Ref<GateSwitchPanel> panel = GameManager::Instance().GateSwitchPanel;
    return panel ? &panel->Gates : nullptr;
}

}  // namespace

// The interval applies to every group, and setting it also restarts the running countdown. A value
// of 0 or one that is no number leaves the interval alone. With `_debugTest` the group is not
// read, but the interval still is.
void AbTestManager::ReadyAbTest() {
    if (!_enableAbTest) return;
    if (const int seconds = AnalyticsManager::RemoteNumber("Interstitial").value_or(0))
        AdManager::Instance().SetInterstitialDelayOverride(float(seconds));
    if (!_debugTest) {
        if (_configKey.empty()) return;
        _abGroup = AnalyticsManager::RemoteNumber(_configKey).value_or(_abGroup);
    }
    if (_abGroup == TestGroup) TestV7A();
}

// The buttons appear from level 6 on. Without `_addHandBtn` nothing is changed.
void AbTestManager::TestV1B() {
    if (!_addHandBtn) return;
    _addHandBtn->SetActive(false);
    SetActive(_addHand5MinBtns, DataManager::Instance().Level > LastLevelWithoutDoubleHand);
}

void AbTestManager::TestV7A() {
    LowerGates();
    SetFirstPetLevel(FirstPetLevelOfTestGroup);
    PetManager::Instance().PetTutorialLevel = FirstPetLevelOfTestGroup + 1;
}

void AbTestManager::TestV6A() {
    RaiseGates();
    SetFirstPetLevel(FirstPetLevel);
}

void AbTestManager::LowerGates() {
    // The remote configuration may arrive more than once in a run.
    List<UnlockableGates>* gates = PanelGates();
    if (!gates || _loweredGates) return;
    // Set even if no gate turns out to be high enough, since its presence is what stops a second
    // lowering.
    _loweredGates.emplace();
    for (int i = 0; i < gates->Count(); ++i) {
        // Keeps levels at 1 or above: 12 becomes 7 and 6 becomes 1, but 5 stays 5 and is not
        // recorded.
        if ((*gates)[i].MinLevel <= GateShift) continue;
        (*gates)[i].MinLevel -= GateShift;
        _loweredGates->push_back(i);
    }
}

void AbTestManager::RaiseGates() {
    // Only what was lowered: a gate at level 6 went to 1, and one that was at 1 all along stays there.
    List<UnlockableGates>* gates = PanelGates();
    if (!gates || !_loweredGates) return;
    for (const int index : *_loweredGates) {
        // The list may have become shorter since the indexes were taken.
        if (gates->HasIndex(index)) (*gates)[index].MinLevel += GateShift;
    }
    _loweredGates.reset();
}

// The text and the panel take the level to beat, the locked area the one after it: 10 reads "Beat
// Level 10 to unlock" and requires level 11. Whichever of the three is absent is skipped.
void AbTestManager::SetFirstPetLevel(int levelToBeat) {
    if (_petUnlockLevelText) _petUnlockLevelText->text = fmt::format("Beat Level {} to unlock", levelToBeat);
    const Ref<PetSwitchPanel> pets = PetSwitchPanel::instance;
    if (pets && !pets->PetUnlockLevels.empty()) pets->PetUnlockLevels[0] = levelToBeat;
    if (_petLockedArea) _petLockedArea->SetRequiredLevel(levelToBeat + 1);
}
