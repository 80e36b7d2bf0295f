#pragma once

#include "engine/Core.h"
#include "game/services/GameSettings.h"

/// The privacy button of the settings.
class LinkOpener : public engine::Component {
public:
    static constexpr engine::Setting DATA_PRIVACY_URL = GameSettings::PrivacyAddress;

    /// Shows the consent form where the law calls for one, and the privacy page elsewhere.
    void DisplayGDPR();
};
