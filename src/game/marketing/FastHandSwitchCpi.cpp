/*
 * Puts the row through CpiDispose on the first frame, and again at the start of a run after
 * forcing the bad view on it. CpiJoin follows when something on the player layer enters the
 * trigger.
 */
#include "game/marketing/FastHandSwitchCpi.h"

#include "engine/Physics.h"
#include "game/core/flow/EventManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/Layers.h"
#include "game/runner/player/Player.h"

using namespace engine;

void FastHandSwitchCpi::OnEnable() {
    // Hidden each time the component is enabled, and not shown again from here.
    SetActive(triggerView, false);
    EventManager::OnClickStart.Join(this, &FastHandSwitchCpi::ForceSwitch);
}

void FastHandSwitchCpi::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}

void FastHandSwitchCpi::OnFirstFrame() {
    GameManager::Instance().Player->CpiDispose();
}

void FastHandSwitchCpi::ForceSwitch() {
    Player& row = *GameManager::Instance().Player;
    row.HitGate(GateEnumType::BruntBadView, 0);
    row.CpiDispose();
}

void FastHandSwitchCpi::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Player) GameManager::Instance().Player->CpiJoin();
}
