#pragma once

#include "engine/services/Analytics.h"
#include "game/core/flow/Singleton.h"

namespace engine {
struct AdError;
struct AdInfo;
}  // namespace engine

/// The hub through which the game reports to the outside services. It starts them, passes on the events of play, and
/// turns what becomes of each advertisement into events, milestones and revenue.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    enum class ProgressionEventStatus { Win, Lose, Start };
    enum class ResourceEventStatus { Source, Sink };
    enum class ResourceCurrency { Coin, SkipIt, Gem };
    enum class ResourceItemType { RewardedVideo = 1, Gameplay, Merge, Pet };
    using AdType = engine::GameAnalytics::AdType;

    /// Names an advertisement. What is left out is taken from the one last asked for.
    struct Ad {
        std::optional<AdType> type;
        std::optional<std::string> placement;
    };

    // Preferences that count over all app runs.
    static constexpr std::string_view _rewardedCountKey = "WatchedRewardedCount";
    static constexpr std::string_view _interstitialCountKey = "WatchedInterstitialCount";

    bool MaxInitialized = false;  ///< The advertising service is up; the loading screen waits for it.

    /// Starts the other services. Once, when scene 1 starts.
    void Init();
    bool IsGameReadyToStart() const { return _analyticsReady; }
    /// A value of the remote configuration: 0 when it is absent, and none when it is not a whole number.
    static std::optional<int> RemoteNumber(std::string_view key);

    void SendProgressionEvent(ProgressionEventStatus status);
    void SendHandUnlockedEvent();
    // These are dropped until the game is ready to start.
    void SendDesignEvent(std::string_view name, std::optional<float> value = {});
    void SendResourceEvent(ResourceEventStatus status, ResourceCurrency currency, float amount,
                           ResourceItemType itemType, std::string_view itemId);
    void SendResourceSourceEvent(ResourceCurrency currency, float amount, ResourceItemType itemType,
                                 std::string_view itemId);
    void SendResourceSinkEvent(ResourceCurrency currency, float amount, ResourceItemType itemType,
                               std::string_view itemId);

    /// Says which advertisement is about to be shown.
    void SetAd(AdType type, std::string_view placement);
    void SetPlacement(std::string_view placement) { _currentPlacement = ReadyAdPlacementString(placement); }
    void SetAdType(AdType type) { _currentAdType = type; }
    void SetMediation(std::string name) { _currentMediation = std::move(name); }
    /// In lower case, with "-" for each blank.
    static std::string ReadyAdPlacementString(std::string_view placement);

    /// Reported when it closes, with how long it was up.
    void AdShow(const Ad& ad = {});
    void AdClicked(const Ad& ad = {});
    void AdRewarded(const Ad& ad = {});
    void AdFailedShow(std::optional<engine::AdError> error, const Ad& ad = {});
    void AdStartTimer(const Ad& ad = {});
    /// Milliseconds.
    int64_t AdStopTimer(const Ad& ad = {});
    void AdPauseTimer(const Ad& ad = {});
    void AdResumeTimer(const Ad& ad = {});
    /// Stops the current placement's timer, and forgets the placement a second later.
    void Clear();

private:
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    void GaRemoteConfigsUpdateFunction();
    void InitConsentAndAds();
    void AttachCallbacks();
    void TrackAdRevenue(const engine::AdInfo& impression);
    void CountInterstitial();

    std::string PlacementOf(const Ad& ad) const;
    engine::GameAnalytics::AdEvent EventOf(engine::GameAnalytics::AdAction action, const Ad& ad) const;
    engine::Sequence ForgetPlacement();

    bool _analyticsReady = false;
    std::string _currentMediation = "applovin";
    std::optional<std::string> _currentPlacement;  ///< None while no advertisement is under way.
    std::optional<AdType> _currentAdType;
};
