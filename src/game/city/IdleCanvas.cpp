#include "game/city/IdleCanvas.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"

void IdleCanvas::GoBackToHome() {
    GameManager& game = GameManager::Instance();
    game.UnloadIdle();
    game.ShowRunnerMenu();
    game.Player->ResetGun();
}
