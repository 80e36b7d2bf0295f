#pragma once

#include "game/core/flow/Singleton.h"

/// The leaderboard that ranks the player by all coins ever gained.
class LeaderboardManager : public PersistentSingleton<LeaderboardManager> {
public:
    int LeaderboardShowLevel = 0;  ///< It shows after every level that this divides; 0 means never.
    engine::Ref<engine::SceneObject> LeaderboardCanvas;

    /// Whether the run's coins lift the player into the next league.
    bool DidRankUp() const { return false; }
    /// Outside the menu it also adds the run's coins to the total gained.
    void ShowLeaderBoard(bool /*loadout*/) {}
};
