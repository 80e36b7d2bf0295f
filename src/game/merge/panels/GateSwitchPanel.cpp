#include "game/merge/panels/GateSwitchPanel.h"

#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"

const UnlockableGates* GateSwitchPanel::NextGate() const {
    const int level = DataManager::Instance().Level;
    for (const UnlockableGates& gate : Gates) {
        if (gate.MinLevel >= level) return &gate;
    }
    return nullptr;
}

void GateSwitchPanel::CheckGates() {
    for (const UnlockableGates& gate : Gates) {
        gate.lockIcon->SetActive(gate.MinLevel >= DataManager::Instance().Level);
        gate.unlockText->text = fmt::format("unlocks at level {}", gate.MinLevel);
    }
}
