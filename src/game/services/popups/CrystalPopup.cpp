#include "game/services/popups/CrystalPopup.h"

#include "game/core/flow/EventManager.h"

void CrystalPopup::ShowPopup(std::string_view) {
    // With nothing to present, the win screen's queue of popups may go on at once.
    EventManager::OnWinPopupClosed.Raise();
}
