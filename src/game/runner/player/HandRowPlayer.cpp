/*
 * Puts gates and debuffs through one lock that a timer reopens after a second, and leaves their
 * effect to HandRow::PassGate.
 */
#include "game/runner/player/HandRowPlayer.h"

#include "game/core/flow/EventManager.h"
#include "game/runner/player/HandRow.h"

using namespace engine;

void HandRowPlayer::HitGate(GateEnumType gateType, int count, bool forceTrigger) {
    if (!_canTriggerGate && !forceTrigger) return;
    _canTriggerGate = false;
    Run(GateTriggerReset());
    HandRow::PassGate(*this, gateType, count);
}

Sequence HandRowPlayer::GateTriggerReset() {
    co_await Seconds(1);
    _canTriggerGate = true;
}

void HandRowPlayer::TakeNextDebuff() {
    const GateEnumType kind = _debuffList.at(debuffIndex);
    EventManager::OnGetDebuff.Raise(kind);
    HitGate(kind, -1);
    // Runs 0, 1, 2 and back to 0, and moves on even when the lock made HitGate ignore this debuff.
    debuffIndex = (debuffIndex + 1) % int(_debuffList.size());
}
