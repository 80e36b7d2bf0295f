#pragma once

#include "game/core/flow/Singleton.h"

/// Shows the popups that are due when the menu opens, one after the other.
class PopUpManager : public PersistentSingleton<PopUpManager> {
public:
    /// Raised whenever any popup is hidden.
    static inline engine::Event<> OnPopUpClosed;

    void CheckForPopUp() {}
};
