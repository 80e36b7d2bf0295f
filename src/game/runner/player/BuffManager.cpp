/*
 * Clears both buffs and marks the session as started on each OnClickStart, listening only while
 * enabled.
 */
#include "game/runner/player/BuffManager.h"

#include "game/core/flow/EventManager.h"

void BuffManager::MarkSession() {
    CanPierce = false;
    BulletsCanSplit = false;
    SessionStart = true;
}

void BuffManager::OnEnable() {
    EventManager::OnClickStart.Join(this, &BuffManager::MarkSession);
}

void BuffManager::OnDisable() {
    EventManager::OnClickStart.Leave(this);
}
