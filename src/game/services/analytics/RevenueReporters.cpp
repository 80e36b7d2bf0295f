/*
 * Passes the revenue of an ad impression on to two services, each as one event in US dollars, and
 * drops it while that service is not ready. FirebaseManager learns of readiness from the answer to
 * its dependency check, so Init has to come first; MetaManager asks its service at each
 * impression.
 */
#include "game/services/analytics/RevenueReporters.h"

#include "engine/services/Services.h"

using namespace engine;

void FirebaseManager::Init() {
    const auto onStatus = [this](std::string_view status) {
        _firebaseReady = status == AppAnalytics::Available;
        if (!_firebaseReady) Log::Error("Could not resolve all Firebase dependencies: {0}", status);
    };
    Services::AppAnalytics().CheckDependencies({this, onStatus});
}

void FirebaseManager::TrackAdRevenue(const AdInfo& impression) const {
    // Impressions that arrive before the check has answered are not kept for later.
    if (!_firebaseReady) return;
    const EventParameter parameters[] = {
        {"ad_platform", "AppLovin"},       {"ad_source", impression.network},
        {"ad_unit_name", impression.unit}, {"ad_format", NameOf(impression.format)},
        {"value", impression.revenue},     {"currency", "USD"},
    };
    Services::AppAnalytics().LogEvent("ad_impression", parameters);
}

void MetaManager::TrackAdRevenue(const AdInfo& impression) const {
    SocialEvents& social = Services::SocialEvents();
    const EventParameter currency[] = {{"fb_currency", "USD"}};
    if (social.IsInitialized()) social.LogEvent("AdImpression", float(impression.revenue), currency);
}
