#pragma once

#include "game/core/flow/Singleton.h"

/// Reports the player's milestones to the attribution service.
class MmpManager : public PersistentSingleton<MmpManager> {
public:
    void SendHandUnlockedEvent() {}
    /// Call it before the level advances.
    void SendLevelCompletedEvent() {}
};
