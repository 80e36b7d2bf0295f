#pragma once

#include "game/core/flow/Singleton.h"

/// One entry of the designers' list of what to offer in the menu, and when.
struct Popup {
    std::string ID;           ///< Only a label.
    int Level = 0;            ///< The first level at which it is due.
    int Interval = 0;         ///< It is due again after every so many levels; 0 means never.
    bool ShowAlways = false;  ///< It is never dropped for want of room.
    engine::Ref<engine::SceneObject> PopupGameobject;
    engine::Ref<engine::SceneObject> PopupInterface;  ///< May carry an IPopup, which can refuse.

    bool IsDueAt(int level) const;
    bool CanShown() const;
};

/// Shows the popups that are due when the menu opens, one after the other. None opens under a finger that may be on
/// its way to Play: it waits until the tap has landed, and a run that it starts ends the queue.
class PopUpManager : public PersistentSingleton<PopUpManager> {
public:
    /// Raised whenever any popup is hidden.
    static inline engine::Event<> OnPopUpClosed;

    float _popupDelay = 0.5f;  ///< Seconds from one closing to the next opening.
    int _maxPopupCount = 2;
    engine::List<Popup> _popups;  ///< The most important first.

    /// Starts a new queue, in place of any that is running.
    void CheckForPopUp();
    /// The menu's way in: a queue once for each level reached, and none on a return or a launch at a level that has had
    /// its queue already.
    void CheckForPopUpOnce();
    bool OnSequence() const { return _isTriggerSequence; }
    bool PopUpCheckOver() const { return _popUpCheckOver; }

private:
    void OnEnable() override { OnPopUpClosed.Join(this, &PopUpManager::ShowNext); }
    void OnDisable() override { OnPopUpClosed.Leave(this); }
    void OnFirstFrame() override { CheckForPopUpOnce(); }

    engine::List<Popup> QueueFor(int level) const;
    void ShowPopup();
    engine::Sequence ShowWhenPointerFree();
    void ShowNext();

    engine::List<Popup> _activePopups;
    int _popupIndex = 0;
    bool _isTriggerSequence = false;
    bool _popUpCheckOver = false;
    bool _menuSeen = false;  ///< Whether the menu has opened since the launch.
    engine::SequenceHandle _waitingForPointer;
};
