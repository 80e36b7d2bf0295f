#pragma once

#include "game/core/flow/Singleton.h"

/// Shows rewarded videos and interstitials.
class AdManager : public PersistentSingleton<AdManager> {
public:
    int InterstitialStartLevel = 5;

    /// `onClosed` learns whether the reward was earned. Without a rewarded unit it is never called.
    void ShowRewarded(engine::Callback<bool> /*onClosed*/, std::string_view /*placement*/) {}
    void ShowInterstitial(std::string_view /*placement*/) {}
};
