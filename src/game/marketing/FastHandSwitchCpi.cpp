#include "game/marketing/FastHandSwitchCpi.h"

#include "engine/Physics.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;

namespace {

Player& WaitingRow() {
    return *GameManager::Instance().Player;
}

}  // namespace

void FastHandSwitchCpi::OnEnable() {
    SetActive(triggerView, false);
    EventManager::OnClickStart.Join(this, &FastHandSwitchCpi::ForceSwitch);
}

void FastHandSwitchCpi::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}

void FastHandSwitchCpi::OnFirstFrame() {
    WaitingRow().CpiDispose();
}

void FastHandSwitchCpi::ForceSwitch() {
    WaitingRow().HitGate(GateEnumType::BruntBadView, 0);
    WaitingRow().CpiDispose();
}

void FastHandSwitchCpi::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Player) WaitingRow().CpiJoin();
}
