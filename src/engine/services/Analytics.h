#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/core/Event.h"

// The services that the game reports to.
namespace engine {

/// Takes the events of play, and hands out the remote configuration.
class GameAnalytics {
public:
    enum class Progression { Start, Complete, Fail };
    enum class Flow { Source, Sink };
    enum class AdAction { Show, Clicked, RewardReceived, FailedShow };
    enum class AdType { Undefined, RewardedVideo, Interstitial, Banner };
    enum class NoAdReason { Undefined = 0, Unclassified = 1, Offline = 2, NoFill = 3 };

    struct AdEvent {
        AdAction action = AdAction::Show;
        AdType type = AdType::Undefined;
        std::string provider;
        std::string placement;
        std::optional<int64_t> milliseconds;
        std::optional<NoAdReason> reason;
    };

    Event<> initialized;
    Event<> remoteConfigUpdated;

    virtual void Initialize() = 0;
    /// From now on it hears by itself what each advertisement earns.
    virtual void SubscribeToAdRevenue() = 0;

    virtual bool HasRemoteConfig() const = 0;
    virtual std::string RemoteValue(std::string_view key, std::string_view fallback) const = 0;

    virtual void SendProgression(Progression status, std::string_view step, std::optional<int> score) = 0;
    virtual void SendResource(Flow flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId) = 0;
    virtual void SendDesign(std::string_view name, std::optional<float> value) = 0;
    virtual void SendAd(const AdEvent& event) = 0;

    // Stopwatches on real time.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void SetTimerPaused(const std::string& key, bool paused) = 0;
    /// Milliseconds; 0 for one that is not there.
    virtual int64_t StopTimer(const std::string& key) = 0;

protected:
    ~GameAnalytics() = default;
};

/// Tells which campaign brought a player, by the milestones they reach and the revenue they bring.
class Attribution {
public:
    struct Config {
        std::string appToken;
        bool production = false;
        bool suppressLog = false;
        bool sendInBackground = false;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency, network, unit, placement;
    };

    virtual void Start(const Config& config) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

protected:
    ~Attribution() = default;
};

/// A named value that goes with an event.
struct EventParameter {
    std::string_view name;
    std::variant<std::string_view, double> value;
};

/// Takes events about the app as a product.
class AppAnalytics {
public:
    /// The status of a device that has all the service needs.
    static constexpr std::string_view Available = "Available";

    virtual void CheckDependencies(Callback<std::string_view> onStatus) = 0;
    virtual void LogEvent(std::string_view name, std::span<const EventParameter> parameters) = 0;

protected:
    ~AppAnalytics() = default;
};

/// Takes events for the social platform on which the game is advertised.
class SocialEvents {
public:
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(std::string_view name, float valueToSum, std::span<const EventParameter> parameters) = 0;

protected:
    ~SocialEvents() = default;
};

}  // namespace engine
