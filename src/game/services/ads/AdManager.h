#pragma once

#include <span>

#include "engine/render/surfaces/Sprite.h"
#include "engine/services/Settings.h"
#include "game/core/flow/Singleton.h"

/// The game's only door to the advertising service. It paces the interstitials, stops time while an advertisement
/// covers the screen, keeps one of each kind loaded, and tells whoever asked for a video how it ended.
class AdManager : public PersistentSingleton<AdManager> {
public:
    /// A field that is kept in `settings.json`, under the name that the configuration service has for it too.
    struct ServiceId {
        std::string AdManager::*field;
        engine::Setting setting;
    };

    engine::Ref<engine::SceneObject> _bannerContainer;  ///< The room under the banner; comes and goes with it.
    bool _showBannerOnInit = false;
    float _interstitialIntervalSettings = 0;  ///< The least time between two interstitials, in unscaled seconds.
    float _interstitialIntervalOverride = 0;  ///< Takes its place when above 0.
    bool _rewardedResetsInterstitialDelay = false;
    int _interstitialStartLevel = 5;  ///< They show between the levels above this one.
    /// For the rewarded buttons that have none of their own.
    engine::Sprite _loadingSprite, _videoSprite, _skipItSprite;

    // Unit ids. An empty one switches its format off.
    std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;
    std::string IosInterstitial, IosRewarded, IosBanner;
    std::string AdjustToken;  ///< The attribution service's app token.
    // What else the configuration service knows of the app. The game itself reads none of these.
    std::string Name, SocialAppId, SocialClientToken, AndroidAdsAppId, IosAdsAppId, IosStoreId;

    static std::span<const ServiceId> ServiceIds();
    void ReadServiceIds();

    // Called once, by AnalyticsManager.
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    /// When the video closes, `afterRewarded` learns whether the reward was earned. If none can be shown it is never
    /// called, nor is it once a later request has taken its place.
    void ShowRewarded(engine::Callback<bool> afterRewarded, std::string_view placement);
    bool IsRewardedAdReady() const;
    /// Does nothing until the countdown has run out.
    void ShowInterstitial(std::string_view placement);
    void SetBanner(bool status);
    void LoadInterstitial();
    void LoadRewardedAd();

    void ResetInsterstitialDelay();
    void SetInterstitialDelayOverride(float delay) { _interstitialDelay = _interstitialIntervalOverride = delay; }
    int InterstitialStartLevel() const { return _interstitialStartLevel; }
    void SetInterstitialStartLevel(int level) { _interstitialStartLevel = level; }

    void TimeScaleOff();
    /// Back to the scale that `TimeScaleOff` found.
    void TimeScaleOn();

    bool HasRewardedKey() const { return !AndroidRewarded.empty(); }
    bool HasInterstitialKey() const { return !AndroidInterstitial.empty(); }
    bool HasBannerKey() const { return !AndroidBanner.empty(); }
    const engine::Sprite& LoadingSprite() const { return _loadingSprite; }
    const engine::Sprite& VideoSprite() const { return _videoSprite; }
    const engine::Sprite& SkipItSprite() const { return _skipItSprite; }

private:
    void OnFrame() override;

    void OnInterstitialHidden();
    void OnRewardReceived();
    void OnRewardedHidden();

    float _interstitialDelay = 0;  ///< The countdown.
    engine::Callback<bool> _afterRewardedEvent;
    bool _rewardedAdCompleted = false;
    float _timeScaleValue = 1;
};
