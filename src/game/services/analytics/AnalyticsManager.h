#pragma once

#include "game/core/flow/Singleton.h"

/// The one door to the analytics and advertising services.
class AnalyticsManager : public PersistentSingleton<AnalyticsManager> {
public:
    enum class ProgressionEventStatus { Win, Lose, Start };
    enum class ResourceCurrency { Coin, SkipIt, Gem };
    enum class ResourceItemType { RewardedVideo = 1, Gameplay, Merge, Pet };

    bool MaxInitialized = true;  ///< The advertising service is up; the loading screen waits for it.

    void Init() { _analyticsReady = true; }
    bool IsGameReadyToStart() const { return _analyticsReady; }

    void SendDesignEvent(std::string_view /*name*/, std::optional<float> /*value*/ = {}) {}
    void SendProgressionEvent(ProgressionEventStatus) {}
    void SendResourceSourceEvent(ResourceCurrency, float /*amount*/, ResourceItemType, std::string_view /*itemId*/) {}
    void SendResourceSinkEvent(ResourceCurrency, float /*amount*/, ResourceItemType, std::string_view /*itemId*/) {}
    void SendHandUnlockedEvent() {}

private:
    bool _analyticsReady = false;
};
