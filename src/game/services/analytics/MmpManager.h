#pragma once

#include <map>

#include "game/core/flow/Singleton.h"

namespace engine {
struct AdInfo;
}

/// Reports the player's milestones, and what advertisements earn, to the attribution service.
class MmpManager : public PersistentSingleton<MmpManager> {
public:
    enum class MmpEvent {
        Level2Completed,
        Level5Completed,
        Level10Completed,
        Level20Completed,
        Watched10Rv,
        Watched10Interstitial,
        Unlocked2ndHand,
        Unlocked3rdHand,
        Unlocked4thHand,
        Unlocked5thHand,
        Unlocked6thHand,
        Unlocked7thHand,
        Unlocked8thHand,
        Unlocked9thHand,
        Unlocked10thHand,
        Unlocked11thHand,
    };

    /// From the section "attribution" of the settings, by the event's name. An event without one is not sent.
    std::map<MmpEvent, std::string> EventTokens;

    MmpManager();

    void Init();
    void SendEvent(MmpEvent event);
    /// Call it before the level advances.
    void SendLevelCompletedEvent();
    void SendHandUnlockedEvent();
    void TrackAdRevenue(const engine::AdInfo& impression);
};
