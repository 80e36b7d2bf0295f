#pragma once

#include "game/core/flow/Singleton.h"
#include "game/services/leaderboard/League.h"
#include "game/services/leaderboard/Ranks.h"

namespace KorvelUtilities::Meta {
class Demo_LeaderboardTest;
class LeaderboardLayout;
}  // namespace KorvelUtilities::Meta

/// The leagues. Each is a band of all the coins ever gained, and a player's place is how far through it they are:
/// there are no other players.
class LeaderboardManager : public PersistentSingleton<LeaderboardManager> {
public:
    /// One league.
    struct Rank {
        ::Ranks RankType = ::Ranks::Bronze;
        std::string rankName;
        engine::Sprite rankIcon;
        int requiredCoins = 0;  ///< The width of its band.
    };
    using RankUiSettings = League::RankUiSettings;

    static constexpr int PlacesPerLeague = 5000;

    int CurrentRankIndex = 0;
    int LeaderboardShowLevel = 0;  ///< The board shows after every level that this divides; 0 means never.
    engine::Ref<engine::SceneObject> LeaderboardCanvas;  ///< The win screen waits for it to turn active.
    engine::List<Rank> Ranks;                            ///< Lowest first.
    engine::List<RankUiSettings> RanksUi;
    engine::Ref<KorvelUtilities::Meta::LeaderboardLayout> layout;
    engine::Ref<KorvelUtilities::Meta::Demo_LeaderboardTest> LeaderboardTest;

    const Rank& CurrentRank() const { return Ranks[CurrentRankIndex]; }
    /// Outside the menu it also adds the run's coins to the total gained.
    void ShowLeaderBoard(bool loadout);
    /// Whether the run's coins lift the player into the next league.
    bool DidRankUp() const;

    /// The index of the league that the player is in.
    static int PlayersLeague();
    /// The total at which the league of that index is finished.
    int CoinsToFinish(int league) const;
    // The ends of the player's band.
    int GetTotalMinScore() const;
    int GetTotalMaxScore() const;

    static int CalculateRank(float minScore, float maxScore, float score);
    static float CalculateScoreFromRank(float minScore, float maxScore, int rank);
};
