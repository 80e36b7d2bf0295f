#pragma once

#include "engine/Core.h"
#include "engine/render/surfaces/Sprite.h"

/// Knows which country the player is in: the one they picked, else the one a web lookup found, else the device's.
namespace CountryApi {

inline constexpr std::string_view PlayerCountryKey = "PlayerCountry";
inline constexpr std::string_view DefaultCode = "US";

struct ISO3166Country {
    std::string Name, Alpha2, Alpha3;
    int NumericCode = 0;
};

/// The flags, by two capital letters. The United Kingdom's is there under both "GB" and "UK".
struct CountryAtlas {
    bool Has(std::string_view code) const;
    /// No sprite for an unknown code. Each is drawn when it is first asked for.
    engine::Sprite GetSprite(std::string_view code) const;
};

/// The player's flag. While no country is stored this also starts the lookup, once in each run of the app; its first
/// request holds up the frame for a moment, and its answer serves from the next call on.
engine::Sprite GetCountry();
/// The stored code, else the device's region if that has a flag.
std::optional<std::string> GetCountryCode();

/// By name. The United Kingdom's two-letter code is "UK" here.
engine::List<ISO3166Country> GetCountries();
std::optional<ISO3166Country> FromAlpha2(std::string_view code);
std::optional<ISO3166Country> FromAlpha3(std::string_view code);

}  // namespace CountryApi
