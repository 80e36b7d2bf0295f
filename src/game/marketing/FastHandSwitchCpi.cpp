#include "game/marketing/FastHandSwitchCpi.h"

#include "engine/Physics.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/marketing/Row.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;
using Marketing::Row;

void FastHandSwitchCpi::OnEnable() {
    SetActive(triggerView, false);
    EventManager::OnClickStart.Join(this, &FastHandSwitchCpi::ForceSwitch);
}

void FastHandSwitchCpi::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}

void FastHandSwitchCpi::OnFirstFrame() {
    Row().CpiDispose();
}

void FastHandSwitchCpi::ForceSwitch() {
    Row().HitGate(GateEnumType::BruntBadView, 0);
    Row().CpiDispose();
}

void FastHandSwitchCpi::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Player) Row().CpiJoin();
}
