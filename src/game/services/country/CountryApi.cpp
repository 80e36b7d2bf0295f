/*
 * Works out the player's country and supplies its flag and the sorted list of countries. While no
 * code is stored, GetCountry starts a lookup of two web requests, one for the public address and
 * one for where that address lies. The result goes to Prefs under PlayerCountryKey, where
 * GetCountryCode finds it on a later call. A failure at either step ends the lookup with nothing
 * stored, so the device's region or the default code goes on serving.
 */
#include "game/services/country/CountryApi.h"

#include "engine/core/System.h"
#include "engine/net/Http.h"
#include "engine/platform/Countries.h"
#include "engine/services/Device.h"
#include "engine/storage/Stores.h"
#include "engine/ui/Drawing.h"
#include "game/core/flow/GameManager.h"
#include "game/services/GameSettings.h"

using namespace engine;

namespace CountryApi {
namespace {

/// The whole game waits for the first request.
constexpr float BlockingTimeoutSeconds = 1;
constexpr size_t LongestAddressAnswer = 256, LongestGeolocationAnswer = 16 << 10;

/// Lasts for one run of the app.
struct Lookup : System {
    bool alreadyRequested = false;
};

struct Geolocation {
    std::string country_code;

    void Fields(Archive& archive) { archive("country_code", country_code); }
};

/// A name that suits a narrow list better than the installed one.
struct ShortName {
    std::string code, name;

    void Fields(Archive& archive) { archive("code", code)("name", name); }
};

std::optional<std::string> StoredCode() {
    std::string code = Prefs::GetString(PlayerCountryKey);
    // The literal text "null" counts as no choice, just like an empty entry, so the lookup may
    // still replace it.
    if (code.empty() || code == "null") return std::nullopt;
    return code;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // For text of blanks alone the search gives npos, and npos + 1 wraps round to 0, which leaves
    // an empty view. The min in the next step then keeps substr from a start past the end, which
    // would throw.
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    return text.substr(std::min(text.find_first_not_of(Blanks), text.size()));
}

Sequence LookUp(std::string addressService, std::string geolocationService) {
    const HttpResponse first = Http::Get(
        {.address = addressService, .timeoutSeconds = BlockingTimeoutSeconds, .maxBytes = LongestAddressAnswer});
    // The answer becomes part of the next request's path, so nothing but an address will do.
    const std::string_view address = Trimmed(first.body);
    if (!first.Succeeded() || !Http::IsIpAddress(address)) co_return;

    // The path below brings its own slash, so one at the end of the setting would be doubled.
    if (geolocationService.ends_with('/')) geolocationService.pop_back();
    HttpCall call(
        {.address = fmt::format("{}/{}/json/", geolocationService, address), .maxBytes = LongestGeolocationAnswer});
    // The call lives in the coroutine's frame, so the captured reference stays good over all the
    // frames of the wait.
    co_await Until([&call] { return call.IsDone(); });

    Geolocation answer;
    if (!call.Response().Succeeded() || !TryReadJson(call.Response().body, Archived(answer))) co_return;
    // The player may have picked a country meanwhile.
    if (!StoredCode() && CountryAtlas().Has(answer.country_code))
        Prefs::SetString(PlayerCountryKey, answer.country_code);
}

void StartLookup() {
    // The mark is set before anything can fail, so neither a failed request nor an empty setting
    // leads to a second try in the same run.
    if (std::exchange(Use<Lookup>().alreadyRequested, true)) return;
    const std::string addressService = GameSettings::WhatIsMyAddress.Get();
    const std::string geolocationService = GameSettings::GeolocationAddress.Get();
    if (addressService.empty() || geolocationService.empty()) return;
    GameManager::Instance().Run(LookUp(addressService, geolocationService));
}

/// The name in small letters and without its accents.
std::string SortKey(std::string_view name) {
    constexpr char AccentLead = '\xC3';  // In UTF-8; the low five bits of the next byte tell the letter.
    constexpr std::string_view Unaccented = "aaaaaaaceeeeiiiidnoooooxouuuuyts";
    std::string key;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool accented = name[i] == AccentLead && i + 1 < name.size();
        // An accented letter takes two bytes, and the ++i consumes the second. "Å" is C3 85: 0x85
        // & 0x1F is 5, which picks "a", so Åland sorts among the names with A. Capital and small
        // forms share these five bits. For plain letters, | 0x20 turns "A" (0x41) into "a" (0x61).
        key += accented ? Unaccented[name[++i] & 0x1F] : char(name[i] | 0x20);
    }
    return key;
}

std::optional<ISO3166Country> FindCountry(std::string ISO3166Country::*field, std::string_view code) {
    // Each call builds and sorts the whole list anew, so keep it out of code that runs every
    // frame. The match is returned as a copy because the list ends with the call.
    const List<ISO3166Country> countries = GetCountries();
    const auto found = std::ranges::find(countries, code, field);
    return found == countries.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

bool CountryAtlas::Has(std::string_view code) const {
    // The comparison is exact, so "us" is not found where "US" is.
    return code == "UK" || InstalledCountries().Find([code](const Country& each) { return each.alpha2 == code; });
}

Sprite CountryAtlas::GetSprite(std::string_view code) const {
    // A flag emoji is spelled with the two letters of its code, and Unicode has the British one
    // under GB only.
    return Has(code) ? EmojiSprite(FlagEmoji(code == "UK" ? "GB" : code)) : Sprite{};
}

Sprite GetCountry() {
    if (!StoredCode()) StartLookup();
    return CountryAtlas().GetSprite(GetCountryCode().value_or(std::string(DefaultCode)));
}

std::optional<std::string> GetCountryCode() {
    if (auto stored = StoredCode()) return stored;
    std::string region = Device::Region();
    return CountryAtlas().Has(region) ? std::optional(std::move(region)) : std::nullopt;
}

List<ISO3166Country> GetCountries() {
    const auto shortNames = LoadTable<List<ShortName>>("countries");
    List<ISO3166Country> countries;
    for (const Country& country : InstalledCountries()) {
        // Short names are matched by the installed code, so the United Kingdom's has to be listed
        // under "GB", although the result says "UK".
        const ShortName* shorter = shortNames.Find([&](const ShortName& each) { return each.code == country.alpha2; });
        countries.push_back({shorter ? shorter->name : country.name, country.alpha2 == "GB" ? "UK" : country.alpha2,
                             country.alpha3, country.numeric});
    }
    std::ranges::sort(countries, {}, [](const ISO3166Country& country) { return SortKey(country.Name); });
    return countries;
}

std::optional<ISO3166Country> FromAlpha2(std::string_view code) {
    return FindCountry(&ISO3166Country::Alpha2, code);
}

std::optional<ISO3166Country> FromAlpha3(std::string_view code) {
    return FindCountry(&ISO3166Country::Alpha3, code);
}

}  // namespace CountryApi
