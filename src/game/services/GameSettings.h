#pragma once

#include "engine/services/Settings.h"

/// What the publisher may set in `settings.json`. The defaults are harmless: with them the game contacts nobody.
/// The ids that AdManager holds and the tokens of MmpManager are listed with those classes.
namespace GameSettings {

inline constexpr engine::Setting MediationKey{"advertising", "key"};
/// The privacy policy's web page. Without one the game shows its own.
inline constexpr engine::Setting PrivacyAddress{"addresses", "privacy"};
/// Answers with the device's public IP address, as plain text.
inline constexpr engine::Setting WhatIsMyAddress{"addresses", "whatIsMyAddress"};
/// Answers "/<IP address>/json/" with the country.
inline constexpr engine::Setting GeolocationAddress{"addresses", "geolocation"};

}  // namespace GameSettings
