/*
 * Answers for the device: its region, a lasting random id and the opening of a web page. In a
 * lockstep run the id is fixed and no browser is started, though the request is still logged.
 */
#include "engine/services/Device.h"

#include <SDL.h>

#include <random>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/services/local/ServiceLog.h"
#include "engine/storage/Stores.h"

namespace engine {
namespace {

std::string RegionOfLocale() {
    const std::unique_ptr<SDL_Locale[], void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry that has no language, and the list itself may be null.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (locale->country) return locale->country;
    }
    return {};
}

}  // namespace

std::string Device::Region() {
    std::string region = RegionOverride.Get();
    if (region.empty()) region = RegionOfLocale();
    for (char& letter : region) letter = char(SDL_toupper(letter));
    // An override passes the same test as a locale: "gb" becomes "GB", while "GBR" gives an empty
    // region.
    const bool wellFormed =
        region.size() == 2 && std::ranges::all_of(region, [](char c) { return c >= 'A' && c <= 'Z'; });
    return wellFormed ? region : "";
}

std::string Device::UniqueId() {
    constexpr std::string_view Key = "DeviceId";
    // Asked before the preferences are touched, so a lockstep run neither reads nor stores an id.
    if (App::IsLockstep()) return "lockstep";
    if (!Prefs::Has(Key)) {
        std::random_device random;
        // Each draw is padded to eight hexadecimal digits, which makes 32 in all.
        Prefs::SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Prefs::GetString(Key);
}

bool Device::OpenAddress(const std::string& address) {
    // The system's opener would as readily start a program as show a page.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("Only web addresses can be opened");
        return false;
    }
    Use<ServiceLog>().Write("browser: open a page");
    const bool hasScreen = !App::IsLockstep() && SDL_WasInit(SDL_INIT_VIDEO);
    if (hasScreen && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("The browser cannot be opened");
        return false;
    }
    return true;
}

}  // namespace engine
