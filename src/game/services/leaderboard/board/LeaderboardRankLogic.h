#pragma once

#include "game/services/leaderboard/board/LeaderboardData.h"

namespace KorvelUtilities::Meta {

/// Where one showing of a board starts and where it ends. A smaller rank is a better one.
class LeaderboardRankLogic {
public:
    LeaderboardRankData _data;

    int PlayerRank = 0, PreviousRank = 0, NewRank = 0;
    int RankStep = 0;  ///< The places to pass; negative when the new score is worth a worse place.
    int PreviousScore = 0, NewScore = 0;
    /// What the player's row counts up from: the previous score, kept between the scores of the places around the
    /// stored one.
    int StartScore = 0;
    bool RankUp = false;  ///< The score rose.

    void Initialize(int previousScore, int newScore);
    bool SameRank() const { return PreviousRank == NewRank; }
    /// Whether the rows pass the player downwards, which a better place needs. A score that rose can still be worth a
    /// worse place than a stored one that is out of date.
    bool Climbs() const { return NewRank < PlayerRank; }
    int PlacesToPass() const { return std::abs(PlayerRank - NewRank); }

    /// The place that the last showing left the player in.
    int GetPlayerRank() const;
    void SaveNewRank() const;

    /// Sets the rhythm of the haptics, not the new place.
    int GetRankEarned(int newScore) const;
    int GetNextRank(int previousScore, int newScore) const;
    int GetNextRankFromStep(int previousScore, int newScore, int step) const;

    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const {
        return _data.GetBackgroundColorsByRank(rank, isPlayer);
    }
    const LeaderboardMedal* GetMedalByRank(int rank) const { return _data.GetMedalByRank(rank); }
    LeaderboardBackgroundColors GetPlayerBackgroundsColors() const { return GetBackgroundColorsByRank(NewRank, true); }
    const LeaderboardMedal* GetPlayerMedal() const { return GetMedalByRank(NewRank); }
};

}  // namespace KorvelUtilities::Meta
