/*
 * Looks the player up on each call, so one must exist.
 */
#include "game/marketing/Row.h"

#include "game/core/flow/GameManager.h"

namespace Marketing {

Player& Row() {
    return *GameManager::Instance().Player;
}

}  // namespace Marketing
