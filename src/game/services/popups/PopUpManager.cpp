#include "game/services/popups/PopUpManager.h"

#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/core/data/PreferenceKeys.h"
#include "game/core/flow/GameManager.h"
#include "game/services/popups/IPopup.h"

using namespace engine;

bool Popup::IsDueAt(int level) const {
    return Interval == 0 ? level == Level : level >= Level && (level - Level) % Interval == 0;
}

bool Popup::CanShown() const {
    const Ref<IPopup> judge = PopupInterface ? PopupInterface->Get<IPopup>() : nullptr;
    return !judge || judge->CanShown();
}

void PopUpManager::CheckForPopUp() {
    CancelScheduled(&PopUpManager::ShowPopup);
    _waitingForPointer.Stop();
    _popUpCheckOver = false;
    _isTriggerSequence = true;
    _popupIndex = 0;
    _activePopups = QueueFor(DataManager::Instance().Level);
    ShowPopup();
}

void PopUpManager::CheckForPopUpOnce() {
    const int level = DataManager::Instance().Level;
    if (Prefs::GetInt(PreferenceKeys::OffersLevel, 0) != level) {
        Prefs::SetInt(PreferenceKeys::OffersLevel, level);
        CheckForPopUp();
        _menuSeen = true;
        return;
    }
    _menuSeen = true;
    // Those that wait for the queue to be over need not wait for one that does not come.
    if (!_isTriggerSequence) _popUpCheckOver = true;
}

List<Popup> PopUpManager::QueueFor(int level) const {
    List<Popup> queue, always;
    for (const Popup& popup : _popups) {
        if (popup.IsDueAt(level) && popup.CanShown()) (popup.ShowAlways ? always : queue).push_back(popup);
    }
    queue.resize(std::clamp(_maxPopupCount - always.Count(), 0, queue.Count()));
    queue.insert(queue.end(), always.begin(), always.end());
    return queue;
}

void PopUpManager::ShowPopup() {
    if (_activePopups.HasIndex(_popupIndex) && !GameManager::IsPointerFree()) {
        _waitingForPointer = Run(ShowWhenPointerFree());
        return;
    }
    // A quick player can start a run in the pause between two popups.
    if (_activePopups.HasIndex(_popupIndex) && !GameManager::Instance().IsGameInProgress()) {
        // The first of a launch stands whole over the menu's first frame, so that the menu never looks ready under it.
        GameManager& game = GameManager::Instance();
        const Ref<SceneObject> popup = _activePopups[_popupIndex].PopupGameobject;
        if (!_menuSeen && _popupIndex == 0) return game.ShowPopupAtOnce(popup);
        return game.ShowPopup(popup);
    }
    _popupIndex = 0;
    _activePopups.clear();
    _isTriggerSequence = false;
    _popUpCheckOver = true;
}

Sequence PopUpManager::ShowWhenPointerFree() {
    co_await Until(&GameManager::IsPointerFree);
    ShowPopup();
}

void PopUpManager::ShowNext() {
    if (!_isTriggerSequence) return;
    ++_popupIndex;
    Schedule(_popupDelay, &PopUpManager::ShowPopup);
}
