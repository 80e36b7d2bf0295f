/*
 * Starts the analytics, attribution and advertising services, joins their events and turns what
 * happens in the game into reports. For a full-screen advertisement, `SetAd` first remembers type
 * and placement; the handlers from `AttachCallbacks` then report its display, click, reward,
 * failure or closing under them, and `Clear` ends the round. Remote configuration also enters here
 * and goes on to AbTestManager and AdManager. Counts of watched advertisements are kept in
 * `Prefs`, so the milestones span app runs.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "engine/services/Device.h"
#include "engine/services/Services.h"
#include "engine/storage/Stores.h"
#include "game/core/data/DataManager.h"
#include "game/marketing/CpiManager.h"
#include "game/services/GameSettings.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AbTestManager.h"
#include "game/services/analytics/MmpManager.h"
#include "game/services/analytics/RevenueReporters.h"

using namespace engine;
using AdAction = GameAnalytics::AdAction;
using Progression = GameAnalytics::Progression;

namespace {

// In the order of their enumerations.
constexpr std::array Progressions{Progression::Complete, Progression::Fail, Progression::Start};
constexpr std::array CurrencyNames{"Coin", "SkipIt", "Gem"};
constexpr std::array ItemTypeNames{"", "Rewarded Video", "Gameplay", "Merge", "Pet"};

/// The count of advertisements at which the attribution service is told too.
constexpr int LoyalViewerCount = 10;

void SendMilestone(std::string_view name) {
    Services::GameAnalytics().SendProgression(Progression::Complete, name, DataManager::Instance().Level);
}

// Stops at the largest int instead of overflowing: the stored value is first cut to one less, then
// raised. Below that each call adds exactly 1, so a caller can test for a milestone with `==`.
int CountOneMore(std::string_view key) {
    const int count = std::min(Prefs::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    Prefs::SetInt(key, count);
    return count;
}

// Codes without a case of their own are reported as Unclassified, not as Undefined.
GameAnalytics::NoAdReason ReasonOf(AdError error) {
    switch (error.code) {
        case AdError::Unspecified: return GameAnalytics::NoAdReason::Undefined;
        case AdError::NoFill: return GameAnalytics::NoAdReason::NoFill;
        case AdError::NoNetwork: return GameAnalytics::NoAdReason::Offline;
        default: return GameAnalytics::NoAdReason::Unclassified;
    }
}

}  // namespace

// Joined before `Initialize`, so that a service which is ready at once is not missed.
void AnalyticsManager::OnFirstFrame() {
    Services::Advertising().initialized.Join(this, [this] { MaxInitialized = true; });
    Services::Advertising().Initialize(GameSettings::MediationKey.Get(), Device::UniqueId());
}

// A configuration that is already there is applied directly, since its event may have passed;
// later ones come through the event. This precedes the start of the advertisements, so the first
// interstitial countdown already uses a remote interval.
void AnalyticsManager::Init() {
    GameAnalytics& analytics = Services::GameAnalytics();
    if (analytics.HasRemoteConfig()) GaRemoteConfigsUpdateFunction();
    analytics.remoteConfigUpdated.Join(this, &AnalyticsManager::GaRemoteConfigsUpdateFunction);
    analytics.initialized.Join(this, [this] { _analyticsReady = true; });
    analytics.Initialize();
    analytics.SubscribeToAdRevenue();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::MediumRectangle})
        Services::Advertising().EventsOf(format).revenuePaid.Join(this, &AnalyticsManager::TrackAdRevenue);

    MmpManager::Instance().Init();
    FirebaseManager::Instance().Init();
    // In this order the game is running again, and the reward paid, before anything is reported.
    InitConsentAndAds();
    AttachCallbacks();
}

void AnalyticsManager::InitConsentAndAds() {
    AdManager& ads = AdManager::Instance();
    ads.InitializeBannerAds();
    ads.InitializeInterstitialAds();
    ads.InitializeRewardedAds();
}

// The banner names its own type and placement, since it is shown without `SetAd`. The other
// formats pass nothing and are reported under what `SetAd` remembered.
void AnalyticsManager::AttachCallbacks() {
    Advertising& ads = Services::Advertising();
    ads.EventsOf(AdFormat::Banner).clicked.Join(this, [this] { AdClicked({AdType::Banner, "bottom_banner"}); });
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial}) {
        AdEvents& events = ads.EventsOf(format);
        events.clicked.Join(this, [this] { AdClicked(); });
        events.displayed.Join(this, [this] { AdStartTimer(); });
        events.hidden.Join(this, [this] { AdShow(); });
        events.displayFailed.Join(this, [this](std::optional<AdError> error) { AdFailedShow(error); });
        if (format != AdFormat::Interstitial) events.rewardReceived.Join(this, [this] { AdRewarded(); });
    }
}

// Asks with "0" as the fallback, and gives nothing if the text is no number. Callers that add
// `value_or(0)` treat both cases as not set.
std::optional<int> AnalyticsManager::RemoteNumber(std::string_view key) {
    return ParseInt(Services::GameAnalytics().RemoteValue(key, "0"));
}

// An arrived configuration also counts as the service being ready, even if `initialized` has not
// been raised. A level of 0 keeps AdManager's own start level.
void AnalyticsManager::GaRemoteConfigsUpdateFunction() {
    _analyticsReady = true;
    AbTestManager::Instance().ReadyAbTest();
    if (const int level = RemoteNumber("Interstitial-Lvl").value_or(0))
        AdManager::Instance().SetInterstitialStartLevel(level);
}

// The status is an index into `Progressions`, so the array must follow the enumeration's order;
// `at` throws for a value beyond its end. Nothing is sent in CPI mode.
void AnalyticsManager::SendProgressionEvent(ProgressionEventStatus status) {
    if (CpiManager::Instance().CpiModeActive) return;
    Services::GameAnalytics().SendProgression(Progressions.at(size_t(status)), DataManager::Instance().GaLevelString(),
                                              {});
}

// Two digits keep the names in order: 7 gives "hand_07" and 12 gives "hand_12".
void AnalyticsManager::SendHandUnlockedEvent() {
    SendMilestone(fmt::format("hand_{:02}", DataManager::Instance().WeaponMaxIndex));
}

// An event that comes before the service is ready is dropped, not kept for later.
void AnalyticsManager::SendDesignEvent(std::string_view name, std::optional<float> value) {
    if (_analyticsReady) Services::GameAnalytics().SendDesign(name, value);
}

// Dropped until the service is ready, as design events are. The names are found by enumeration
// value, so a new currency or item type needs its entry at the same position in the arrays.
void AnalyticsManager::SendResourceEvent(ResourceEventStatus status, ResourceCurrency currency, float amount,
                                         ResourceItemType itemType, std::string_view itemId) {
    if (!_analyticsReady) return;
    const auto flow = status == ResourceEventStatus::Sink ? GameAnalytics::Flow::Sink : GameAnalytics::Flow::Source;
    Services::GameAnalytics().SendResource(flow, CurrencyNames.at(size_t(currency)), amount,
                                           ItemTypeNames.at(size_t(itemType)), itemId);
}

void AnalyticsManager::SendResourceSourceEvent(ResourceCurrency currency, float amount, ResourceItemType itemType,
                                               std::string_view itemId) {
    SendResourceEvent(ResourceEventStatus::Source, currency, amount, itemType, itemId);
}

void AnalyticsManager::SendResourceSinkEvent(ResourceCurrency currency, float amount, ResourceItemType itemType,
                                             std::string_view itemId) {
    SendResourceEvent(ResourceEventStatus::Sink, currency, amount, itemType, itemId);
}

void AnalyticsManager::SetAd(AdType type, std::string_view placement) {
    SetPlacement(placement);
    SetAdType(type);
}

// "Skip It Button" becomes "skip-it-button". The cast is needed because `tolower` is undefined for
// negative values, which a plain char may hold.
std::string AnalyticsManager::ReadyAdPlacementString(std::string_view placement) {
    std::string ready(placement);
    for (char& letter : ready) letter = letter == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(letter)));
    return ready;
}

// The event's own placement comes first and is normalised here; the remembered one is used as
// stored, and "undefined" stands in when there is neither.
std::string AnalyticsManager::PlacementOf(const Ad& ad) const {
    return ad.placement ? ReadyAdPlacementString(*ad.placement) : _currentPlacement.value_or("undefined");
}

GameAnalytics::AdEvent AnalyticsManager::EventOf(AdAction action, const Ad& ad) const {
    return {action, ad.type.value_or(_currentAdType.value_or(AdType::Undefined)), _currentMediation, PlacementOf(ad)};
}

// Runs when the advertisement closes, because only then is its duration known. The event has to be
// built and the timer stopped before `Clear`. A duration below 1 is left out of the event.
void AnalyticsManager::AdShow(const Ad& ad) {
    GameAnalytics::AdEvent event = EventOf(AdAction::Show, ad);
    if (const int64_t duration = AdStopTimer(ad); duration >= 1) event.milliseconds = duration;
    Services::GameAnalytics().SendAd(event);
    if (ad.type == AdType::Interstitial || _currentAdType == AdType::Interstitial) CountInterstitial();
    Clear();
}

// The 2nd, 5th and 10th interstitials each send a milestone, such as "watched_5_interstitial";
// only the 10th is also told to the attribution service.
void AnalyticsManager::CountInterstitial() {
    const int count = CountOneMore(_interstitialCountKey);
    if (count == LoyalViewerCount) MmpManager::Instance().SendEvent(MmpManager::MmpEvent::Watched10Interstitial);
    if (count == 2 || count == 5 || count == LoyalViewerCount)
        SendMilestone(fmt::format("watched_{}_interstitial", count));
}

void AnalyticsManager::AdClicked(const Ad& ad) {
    Services::GameAnalytics().SendAd(EventOf(AdAction::Clicked, ad));
}

// Counts earned rewards, not videos shown, so one closed early does not bring the 10th nearer.
// Each reward is reported, but the milestone goes out only when the count is exactly 10.
void AnalyticsManager::AdRewarded(const Ad& ad) {
    Services::GameAnalytics().SendAd(EventOf(AdAction::RewardReceived, ad));
    if (CountOneMore(_rewardedCountKey) != LoyalViewerCount) return;
    MmpManager::Instance().SendEvent(MmpManager::MmpEvent::Watched10Rv);
    SendMilestone("watched_10_rv");
}

// Ends the round as `AdShow` does, since this handler sends no duration and counts nothing.
// Without an error the event carries no reason.
void AnalyticsManager::AdFailedShow(std::optional<AdError> error, const Ad& ad) {
    GameAnalytics::AdEvent event = EventOf(AdAction::FailedShow, ad);
    if (error) event.reason = ReasonOf(*error);
    Services::GameAnalytics().SendAd(event);
    Clear();
}

// Timers are kept by placement, so starting and stopping must see the same one; otherwise the stop
// would miss the timer that was started.
void AnalyticsManager::AdStartTimer(const Ad& ad) {
    Services::GameAnalytics().StartTimer(PlacementOf(ad));
}

int64_t AnalyticsManager::AdStopTimer(const Ad& ad) {
    return Services::GameAnalytics().StopTimer(PlacementOf(ad));
}

void AnalyticsManager::AdPauseTimer(const Ad& ad) {
    Services::GameAnalytics().SetTimerPaused(PlacementOf(ad), true);
}

void AnalyticsManager::AdResumeTimer(const Ad& ad) {
    Services::GameAnalytics().SetTimerPaused(PlacementOf(ad), false);
}

// Keeps the time the app spends paused out of the advertisement's duration. With no placement
// remembered there is no timer to pause.
void AnalyticsManager::OnPause(bool paused) {
    if (_currentPlacement) paused ? AdPauseTimer() : AdResumeTimer();
}

// The timer stops at once, but the placement stays for another second, so that an event which
// follows the closing closely is still reported under it. The type is not reset here.
void AnalyticsManager::Clear() {
    AdStopTimer();
    Run(ForgetPlacement());
}

Sequence AnalyticsManager::ForgetPlacement() {
    co_await Seconds(1);
    _currentPlacement.reset();
}

// GameAnalytics is not in this list because `Init` has it subscribe to the revenue by itself.
void AnalyticsManager::TrackAdRevenue(const AdInfo& impression) {
    FirebaseManager::Instance().TrackAdRevenue(impression);
    MmpManager::Instance().TrackAdRevenue(impression);
    MetaManager::Instance().TrackAdRevenue(impression);
}
