/*
 * Lets the player from the menu into the city once enough heroes are unlocked. EnterCity asks
 * IsOpen itself, as the frame update does for button, lock and caption, so entry does not depend
 * on the button's state.
 */
#include "game/city/CityEntrance.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"

bool CityEntrance::IsOpen() {
    return DataManager::Instance().WeaponMaxIndex >= OpensAtHero;
}

void CityEntrance::EnterCity() {
    GameManager& game = GameManager::Instance();
    if (IsOpen() && !game.IsIdleScene && game.IsGameInLoadout()) game.LoadIdle(false);
}

void CityEntrance::OnFrame() {
    const bool open = IsOpen();
    if (button) button->interactable = open;
    engine::SetActive(lock, !open);
    if (caption) caption->text = open ? openCaption : lockedCaption;
}
