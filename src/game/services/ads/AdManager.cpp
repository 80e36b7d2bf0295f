/*
 * Runs the three advertisement formats over `Services::Advertising()`. `ReadServiceIds` fills the
 * unit ids from the settings, and a format whose id is empty is never started or shown. Each
 * full-screen format then lives in a loop of events: load, show, stop time, close, restore time,
 * load again. A banner is only created and switched on or off. The show methods pass the placement
 * to AnalyticsManager first, so that the events which follow can be reported under it.
 */
#include "game/services/ads/AdManager.h"

#include "engine/services/Services.h"
#include "game/services/analytics/AnalyticsManager.h"

using namespace engine;

namespace {

// The wait after a failed load. A failed show starts the next load without it.
constexpr float RetrySeconds = 2;

// `ReadServiceIds` and ConfigImport both walk this table, so an id without a row here is neither
// read from the settings nor imported.
constexpr AdManager::ServiceId Ids[] = {
    {&AdManager::Name, {"app", "name"}},
    {&AdManager::IosStoreId, {"app", "iosStoreId"}},
    {&AdManager::AdjustToken, {"attribution", "appToken"}},
    {&AdManager::SocialAppId, {"social", "socialAppId"}},
    {&AdManager::SocialClientToken, {"social", "clientToken"}},
    {&AdManager::AndroidAdsAppId, {"advertising", "androidAdsAppId"}},
    {&AdManager::AndroidInterstitial, {"advertising", "androidInterstitial", "local-interstitial"}},
    {&AdManager::AndroidRewarded, {"advertising", "androidRewarded", "local-rewarded"}},
    {&AdManager::AndroidBanner, {"advertising", "androidBanner"}},
    {&AdManager::IosAdsAppId, {"advertising", "iosAdsAppId"}},
    {&AdManager::IosInterstitial, {"advertising", "iosInterstitial"}},
    {&AdManager::IosRewarded, {"advertising", "iosRewarded"}},
    {&AdManager::IosBanner, {"advertising", "iosBanner"}},
};

/// Has time stop for each advertisement of a format, and another one loaded after each failure.
AdEvents& Attend(AdManager& manager, AdFormat format, void (AdManager::*load)()) {
    AdEvents& events = Services::Advertising().EventsOf(format);
    events.displayed.Join(manager, &AdManager::TimeScaleOff);
    events.displayFailed.Join(manager, load);
    // `load` is captured by value because this function has returned long before the event is
    // raised.
    events.loadFailed.Join(manager, [&manager, load] {
        // Each failed show starts a load as well, and the retries must not pile up while there is no network.
        if (!manager.IsScheduled(load)) manager.Schedule(RetrySeconds, load);
    });
    // Handed back so that the caller can join what only its own format needs.
    return events;
}

}  // namespace

std::span<const AdManager::ServiceId> AdManager::ServiceIds() {
    return Ids;
}

// Has to come before the Initialize methods, which decide by these ids whether a format starts at
// all.
void AdManager::ReadServiceIds() {
    for (const ServiceId& id : Ids) this->*id.field = id.setting.Get();
}

// Without an id the room for the banner is closed too. With one, the container is touched only if
// `_showBannerOnInit` is set.
void AdManager::InitializeBannerAds() {
    if (!HasBannerKey()) return SetActive(_bannerContainer, false);
    Services::Advertising().CreateBanner(AndroidBanner, "BOTTOM_BANNER");
    if (_showBannerOnInit) SetBanner(true);
}

// The countdown starts in full, so the first interstitial has to wait as well. The handlers are
// joined before the load, or an early failure would go without its retry.
void AdManager::InitializeInterstitialAds() {
    if (!HasInterstitialKey()) return;
    ResetInsterstitialDelay();
    AdEvents& events = Attend(*this, AdFormat::Interstitial, &AdManager::LoadInterstitial);
    events.hidden.Join(this, &AdManager::OnInterstitialHidden);
    LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
    if (!HasRewardedKey()) return;
    AdEvents& events = Attend(*this, AdFormat::Rewarded, &AdManager::LoadRewardedAd);
    events.rewardReceived.Join(this, &AdManager::OnRewardReceived);
    events.hidden.Join(this, &AdManager::OnRewardedHidden);
    LoadRewardedAd();
}

// The callback and the cleared flag must be in place before `Show`, whose events use them. A flag
// left from an earlier video would pay for one that was closed too soon.
void AdManager::ShowRewarded(Callback<bool> afterRewarded, std::string_view placement) {
    if (!HasRewardedKey()) return;
    AnalyticsManager::Instance().SetAd(GameAnalytics::AdType::RewardedVideo, placement);
    _afterRewardedEvent = std::move(afterRewarded);
    _rewardedAdCompleted = false;
    Services::Advertising().Show(AdFormat::Rewarded, AndroidRewarded);
}

bool AdManager::IsRewardedAdReady() const {
    return Services::Advertising().IsLoaded(AndroidRewarded);
}

// A refused request returns before `SetAd`, so it leaves the remembered placement alone. The
// countdown restarts when the advertisement closes, not here, so a failed show does not cost the
// player's next one.
void AdManager::ShowInterstitial(std::string_view placement) {
    if (!HasInterstitialKey() || _interstitialDelay > 0) return;
    AnalyticsManager::Instance().SetAd(GameAnalytics::AdType::Interstitial, placement);
    Services::Advertising().Show(AdFormat::Interstitial, AndroidInterstitial);
}

void AdManager::SetBanner(bool status) {
    if (!HasBannerKey()) return;
    if (!status) Log::Info("HideBanner: {}", AndroidBanner);
    Services::Advertising().SetBannerShown(AndroidBanner, status);
    SetActive(_bannerContainer, status);
}

void AdManager::LoadInterstitial() {
    Services::Advertising().Load(AdFormat::Interstitial, AndroidInterstitial);
}

void AdManager::LoadRewardedAd() {
    Services::Advertising().Load(AdFormat::Rewarded, AndroidRewarded);
}

// With 30 in the settings, an override of 45 gives 45 and an override of 0 gives 30.
void AdManager::ResetInsterstitialDelay() {
    _interstitialDelay =
        _interstitialIntervalOverride > 0 ? _interstitialIntervalOverride : _interstitialIntervalSettings;
}

// Needs a `TimeScaleOn` before it is called again: a second call in a row would save 0 as the
// scale to return to.
void AdManager::TimeScaleOff() {
    _timeScaleValue = Time::Scale();
    Time::SetScale(0);
}

void AdManager::TimeScaleOn() {
    Time::SetScale(_timeScaleValue);
}

// Unscaled time keeps the countdown independent of the game's time scale. It may end a little
// below 0, which `ShowInterstitial` takes as run out.
void AdManager::OnFrame() {
    if (_interstitialDelay > 0) _interstitialDelay -= Time::UnscaledDelta();
}

void AdManager::OnInterstitialHidden() {
    TimeScaleOn();
    LoadInterstitial();
    ResetInsterstitialDelay();
}

// Only notes the reward; the callback waits for `OnRewardedHidden`, when time runs again.
void AdManager::OnRewardReceived() {
    _rewardedAdCompleted = true;
    if (_rewardedResetsInterstitialDelay) ResetInsterstitialDelay();
}

void AdManager::OnRewardedHidden() {
    TimeScaleOn();
    LoadRewardedAd();
    // A copy, since the callback may ask for the next video.
    const Callback<bool> afterRewarded = _afterRewardedEvent;
    afterRewarded(_rewardedAdCompleted);
}
