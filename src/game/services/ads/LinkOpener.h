#pragma once

#include "engine/Core.h"
#include "game/services/GameSettings.h"

/// What the privacy buttons open.
class LinkOpener : public engine::Component {
public:
    static constexpr engine::Setting DATA_PRIVACY_URL = GameSettings::PrivacyAddress;

    /// Is to show the game's own privacy page, for when `DATA_PRIVACY_URL` names none that can be opened.
    engine::Event<> showOwnPage;

    /// Shows the consent form where the law calls for one, and the privacy policy elsewhere.
    void DisplayGDPR();
    void OpenPolicy();

    /// Opens `DATA_PRIVACY_URL` in the browser. False when none is set or it will not open.
    static bool OpenPrivacyAddress();
};
