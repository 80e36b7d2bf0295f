/*
 * Switches from the idle camera and canvas to the game camera and resets the player's row for a
 * run.
 */
#include "game/marketing/IdleGameManager.h"

#include "engine/render/camera/VirtualCamera.h"
#include "game/marketing/IdlePlayer.h"

using namespace engine;

void IdleGameManager::StartGame() {
    IsInGamePlayMode = true;
    SetActive(IdleVcam, false);
    SetActive(GameVcam, true);
    SetActive(IdleCanvas, false);
    IdlePlayer->ResetGun();
}
