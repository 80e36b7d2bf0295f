#pragma once

#include <map>

#include "engine/services/Analytics.h"
#include "engine/services/local/LocalService.h"

// The analytics services, each of which only writes what it is sent to the `ServiceLog`.
namespace engine {

/// Once initialised, it delivers the section "remoteConfig" of the settings as its remote configuration.
class LocalGameAnalytics final : public LocalService, public GameAnalytics {
public:
    static constexpr std::string_view RemoteSection = "remoteConfig";

    bool silentStart = false;  ///< For tests: `Initialize` is never answered.

    /// Reports a remote update, as the service may at any time.
    void DeliverRemoteConfig();

    void Initialize() override;
    void SubscribeToAdRevenue() override;
    bool HasRemoteConfig() const override { return _hasRemoteConfig; }
    std::string RemoteValue(std::string_view key, std::string_view fallback) const override;

    void SendProgression(Progression status, std::string_view step, std::optional<int> score) override;
    void SendResource(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                      std::string_view itemId) override;
    void SendDesign(std::string_view name, std::optional<float> value) override;
    void SendAd(const AdEvent& event) override;

    void StartTimer(const std::string& key) override { _timers[key] = {}; }
    void SetTimerPaused(const std::string& key, bool paused) override;
    int64_t StopTimer(const std::string& key) override;

private:
    struct Timer {
        double seconds = 0;
        bool paused = false;
    };

    void Run(Stage stage) override;

    std::map<std::string, Timer> _timers;
    bool _hasRemoteConfig = false;
};

/// Tokens stay out of the log, so it keeps the recent ones itself.
class LocalAttribution final : public LocalService, public Attribution {
public:
    RecentList<std::string> trackedTokens;

    void Start(const Config& config) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
};

/// Has all it needs, unless a test gives it another `status`.
class LocalAppAnalytics final : public LocalService, public AppAnalytics {
public:
    std::string status{Available};

    void CheckDependencies(Callback<std::string_view> onStatus) override;
    void LogEvent(std::string_view name, std::span<const EventParameter> parameters) override;
};

/// Is up from the start, unless a test says otherwise.
class LocalSocialEvents final : public LocalService, public SocialEvents {
public:
    bool isInitialized = true;

    bool IsInitialized() const override { return isInitialized; }
    void LogEvent(std::string_view name, float valueToSum, std::span<const EventParameter> parameters) override;
};

}  // namespace engine
