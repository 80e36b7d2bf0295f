/*
 * Checks how the player's country is settled: a stored code wins over the device region, and while
 * nothing is stored a lookup through two web services tries to supply one. The first service
 * returns the caller's address, which becomes part of the path asked of the second, and the
 * country code in that second answer ends up in Prefs under PlayerCountryKey. LoopbackServer
 * objects play both services, so a lookup test must point GameSettings at them before its first
 * GetCountry, the call that sets the lookup off.
 */
#include "engine/services/Device.h"
#include "game/services/GameSettings.h"
#include "game/services/country/CountryApi.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace CountryApi;
using Reply = LoopbackServer::Reply;

namespace {

const Reply AnAddress{"203.0.113.7\n"}, Portugal{R"({"country_name": "Portugal", "country_code": "PT"})"};

class CountryTest : public GameTest {
protected:
    static std::string Stored() { return Prefs::GetString(PlayerCountryKey); }

    static void UseServices(const LoopbackServer& address, const LoopbackServer& geolocation) {
        GameSettings::WhatIsMyAddress.Set(address.Address());
        GameSettings::GeolocationAddress.Set(geolocation.Address());
    }
};

TEST_F(CountryTest, TheTableIsWholeSortedAndHasAFlagForEveryRow) {
    const List<ISO3166Country> countries = GetCountries();
    ASSERT_EQ(countries.Count(), 249);
    EXPECT_EQ(countries[0].Name, "Afghanistan");
    // Plain byte order would put this name after Zimbabwe, since the UTF-8 form of Å starts above
    // the ASCII letters.
    EXPECT_EQ(countries[1].Name, "Åland Islands");
    EXPECT_EQ(countries.back().Name, "Zimbabwe");
    for (const ISO3166Country& country : countries)
        EXPECT_TRUE(CountryAtlas().GetSprite(country.Alpha2)) << country.Name;

    EXPECT_EQ(FromAlpha3("GBR").value().Alpha2, "UK");
    EXPECT_EQ(FromAlpha2("BO").value().Name, "Bolivia");
    EXPECT_EQ(FromAlpha2("BO").value().NumericCode, 68);
    EXPECT_EQ(CountryAtlas().GetSprite("UK"), CountryAtlas().GetSprite("GB"));
}

TEST_F(CountryTest, AStoredCountryComesBeforeTheRegionAndThatBeforeTheDefault) {
    // The stored text "null" counts as nothing stored, and a region that no row knows, such as ZZ,
    // falls through to US.
    const struct {
        const char *stored, *region, *flag;
    } cases[] = {{"JP", "fr", "JP"}, {"null", "fr", "FR"}, {"", "gb", "GB"}, {"", "ZZ", "US"}};
    for (const auto& each : cases) {
        Prefs::SetString(PlayerCountryKey, each.stored);
        Device::RegionOverride.Set(each.region);
        EXPECT_EQ(GetCountry(), CountryAtlas().GetSprite(each.flag)) << each.flag;
    }
}

TEST_F(CountryTest, TheLookupAsksOnceAndStoresOnlyAGoodAnswer) {
    // The huge answer is valid JSON padded with blanks, so only its size can get it refused.
    const struct {
        const char* what;
        Reply address, geolocation;
        size_t geolocationRequests;
        const char* stored;
    } cases[] = {
        {"good", AnAddress, Portugal, 1, "PT"},
        {"not an address", {"1.2.3.4/../../admin?"}, Portugal, 0, ""},
        {"slow address", {.body = "1.2.3.4", .stalls = true}, Portugal, 0, ""},
        {"huge address", {std::string(1 << 20, '1')}, Portugal, 0, ""},
        {"huge answer", AnAddress, {Portugal.body + std::string(1 << 20, ' ')}, 1, ""},
        {"malformed answer", AnAddress, {R"({"country_code": "PT")"}, 1, ""},
        {"failed answer", AnAddress, {Portugal.body, 500}, 1, ""},
        {"unknown country", AnAddress, {R"({"country_code": "ZZ"})"}, 1, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A lookup is made once per launch, even when it fails, so each case needs a launch of its
        // own.
        Relaunch();
        Prefs::Delete(PlayerCountryKey);
        LoopbackServer address(each.address), geolocation(each.geolocation);
        UseServices(address, geolocation);

        for (int call = 0; call < 2; ++call) {
            EXPECT_TRUE(GetCountry());
            RunFrames(3);
        }
        EXPECT_EQ(Stored(), each.stored);
        EXPECT_EQ(address.Requests().size(), 1u);
        ASSERT_EQ(geolocation.Requests().size(), each.geolocationRequests);
        // The newline that ends the address reply must be gone before the address goes into this
        // path.
        for (const std::string& request : geolocation.Requests())
            EXPECT_THAT(request, testing::StartsWith("GET /203.0.113.7/json/ "));
    }
}

TEST_F(CountryTest, ALateAnswerLeavesThePlayersPickAlone) {
    LoopbackServer address(AnAddress), geolocation(Portugal);
    UseServices(address, geolocation);
    GetCountry();
    Prefs::SetString(PlayerCountryKey, "KE");
    RunFrames(3);
    // Proves that the lookup reached the second service, so KE was not kept merely because no
    // answer came.
    EXPECT_EQ(geolocation.Requests().size(), 1u);
    EXPECT_EQ(Stored(), "KE");
}

}  // namespace
