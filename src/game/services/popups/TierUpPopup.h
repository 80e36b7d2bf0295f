#pragma once

#include "engine/Core.h"
#include "game/services/popups/IPopup.h"

namespace engine {
class Text;
}

/// Offers a higher tier of crystals to a player whose purchases lag far behind what their newest hero needs.
class TierUpPopup : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _currentTierText, _nextTierText;
    int _tierDifferenceCheck = 3;  ///< The lag, in levels, that is still no cause for an offer.

    bool CanShown() override;
    /// The level of the crystals bought now, by the popup's own count, which goes on past the board's highest.
    static int ChestLevel();

private:
    void OnEnable() override;
};
