/*
 * Adds the Hand on its own object to the player's row whenever it is enabled.
 */
#include "game/runner/player/AddHandToPlayer.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/hands/Hand.h"
#include "game/runner/player/Player.h"

void AddHandToPlayer::OnEnable() {
    GameManager::Instance().Player->AddWeapon(Get<Hand>());
}
