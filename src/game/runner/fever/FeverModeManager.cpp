#include "game/runner/fever/FeverModeManager.h"

#include "game/core/flow/GameManager.h"
#include "game/marketing/CpiFeverModeManager.h"

void FeverModeManager::EndFeverMode() {
    if (!GameManager::Instance().IsIdleScene) _isInFeverMode = false;
}

bool IsAnyFeverModeOn() {
    return FeverModeManager::Instance().IsInFeverMode() || CpiFeverModeManager::Instance().IsInFeverMode();
}
