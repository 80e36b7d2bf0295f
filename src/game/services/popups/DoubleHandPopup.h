#pragma once

#include "game/services/offers/DoubleHandManager.h"
#include "game/services/popups/IPopup.h"

/// Offers the double hand to a player who does not have it running.
class DoubleHandPopup : public engine::Component, public IPopup {
public:
    bool CanShown() override {
        DoubleHandManager& booster = DoubleHandManager::Instance();
        booster.Init();
        return !booster.DoubleHandActive();
    }
};
