/*
 * Compares each gate's level with the player's to refresh its lock, caption and socket, then
 * tallies the unlocked gates by kind.
 */
#include "game/merge/panels/GateSwitchPanel.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/merge/panels/GateSocket.h"

// Uses the exact opposite of the test in CheckGates: at level 5 a gate with MinLevel 5 is still
// next, and at 6 it is unlocked. The first match is the nearest only because Gates is sorted.
const UnlockableGates* GateSwitchPanel::NextGate() const {
    const int level = DataManager::Instance().Level;
    for (const UnlockableGates& gate : Gates) {
        if (gate.MinLevel >= level) return &gate;
    }
    return nullptr;
}

void GateSwitchPanel::CheckGates() {
    // Starting again from zero keeps repeated calls from adding up.
    gateUnlockCount.assign(gateTotalCount.size(), 0);
    for (const UnlockableGates& gate : Gates) {
        const bool unlocked = gate.MinLevel < DataManager::Instance().Level;
        SetActive(gate.lockIcon, !unlocked);
        SetActive(gate.unlockText, !unlocked);
        gate.unlockText->text = fmt::format("unlocks at level {}", gate.MinLevel);
        gate.gateSocket->CheckIfLocked(unlocked);
        if (unlocked) ++gateUnlockCount[int(gate.gateKind)];
    }
    for (int kind = 0; kind < gateUnlockTexts.Count(); ++kind) {
        // The three stat gates are there from the start.
        gateUnlockTexts[kind]->text = GateKind(kind) == GateKind::Common
                                          ? "3 / 3"
                                          : fmt::format("{} / {}", gateUnlockCount[kind], gateTotalCount[kind]);
    }
}
