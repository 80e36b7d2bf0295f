/*
 * Turns level and hand milestones into event tokens for the attribution service, and hands it the
 * revenue of an ad impression. The constructor fills EventTokens from the settings; SendEvent
 * looks the token up there, and the two milestone methods only choose which event to send. Both
 * read DataManager at the moment of the call, so the time of the call decides what is reported.
 */
#include "game/services/analytics/MmpManager.h"

#include "engine/services/Services.h"
#include "game/core/data/DataManager.h"
#include "game/services/ads/AdManager.h"

using namespace engine;

namespace {

struct TokenSetting {
    std::string_view event;
    std::string_view placeholder;  ///< Serves until the service has issued a token.
};

/// In the order of MmpEvent.
constexpr TokenSetting Tokens[] = {
    {"Level2Completed", "lvl002"},  {"Level5Completed", "lvl005"}, {"Level10Completed", "lvl010"},
    {"Level20Completed", "lvl020"}, {"Watched10Rv", "rwd010"},     {"Watched10Interstitial", "int010"},
    {"Unlocked2ndHand", "hand02"},  {"Unlocked3rdHand", "hand03"}, {"Unlocked4thHand", "hand04"},
    {"Unlocked5thHand", "hand05"},  {"Unlocked6thHand", "hand06"}, {"Unlocked7thHand", "hand07"},
    {"Unlocked8thHand", "hand08"},  {"Unlocked9thHand", "hand09"}, {"Unlocked10thHand", "hand10"},
    {"Unlocked11thHand", "hand11"},
};

}  // namespace

MmpManager::MmpManager() {
    // The index is cast straight to MmpEvent, so a new event needs its row at the same position in
    // the table; otherwise the rows after it would be filed under the wrong events.
    for (int event = 0; event < int(std::size(Tokens)); ++event) {
        std::string token = Setting{"attribution", Tokens[event].event, Tokens[event].placeholder}.Get();
        if (!token.empty()) EventTokens[MmpEvent(event)] = std::move(token);
    }
}

void MmpManager::Init() {
    // AdjustToken is read here and now, so AdManager must have it by the time this is called.
    Services::Attribution().Start({.appToken = AdManager::Instance().AdjustToken,
                                   .production = true,
                                   .suppressLog = true,
                                   .sendInBackground = true});
}

void MmpManager::SendEvent(MmpEvent event) {
    const auto token = EventTokens.find(event);
    if (token != EventTokens.end()) Services::Attribution().TrackEvent(token->second);
}

void MmpManager::SendLevelCompletedEvent() {
    // Only an exact match sends: at level 5 the token of Level5Completed goes out, at level 6
    // nothing does.
    switch (DataManager::Instance().Level) {
        case 2: return SendEvent(MmpEvent::Level2Completed);
        case 5: return SendEvent(MmpEvent::Level5Completed);
        case 10: return SendEvent(MmpEvent::Level10Completed);
        case 20: return SendEvent(MmpEvent::Level20Completed);
        default: return;
    }
}

void MmpManager::SendHandUnlockedEvent() {
    // WeaponMaxIndex 1 gives Unlocked2ndHand and 10 gives Unlocked11thHand. Index 0 lands on
    // Watched10Interstitial, the value just before, which the range check below rejects, as it
    // does an index above 10.
    const auto event = MmpEvent(int(MmpEvent::Unlocked2ndHand) + DataManager::Instance().WeaponMaxIndex - 1);
    if (event >= MmpEvent::Unlocked2ndHand && event <= MmpEvent::Unlocked11thHand) SendEvent(event);
}

void MmpManager::TrackAdRevenue(const AdInfo& impression) {
    Services::Attribution().TrackAdRevenue({.source = "applovin_max_sdk",
                                            .revenue = impression.revenue,
                                            .currency = "USD",
                                            .network = impression.network,
                                            .unit = impression.unit,
                                            .placement = impression.placement});
}
