#include "game/services/leaderboard/board/LeaderboardRankLogic.h"

#include "engine/storage/Stores.h"

using namespace engine;

namespace KorvelUtilities::Meta {

using namespace LeaderboardConst;

void LeaderboardRankLogic::Initialize(int previousScore, int newScore) {
    PreviousScore = previousScore;
    NewScore = newScore;
    RankUp = newScore > previousScore;
    PlayerRank = PreviousRank = GetPlayerRank();
    RankStep = newScore == previousScore ? 0 : PlayerRank - _data.GetRankForScore(newScore);
    NewRank = GetNextRankFromStep(previousScore, newScore, RankStep);

    // The stored place is the last showing's, and the coins won since then without a board would put the player above
    // the rows over it. So the row starts from what its place was worth, which comes to the same but for those coins.
    const int least = _data.GetScoreForRank(PlayerRank + 1);
    const int most = PlayerRank > firstRank ? _data.GetScoreForRank(PlayerRank - 1) - 1 : previousScore;
    StartScore = std::clamp(previousScore, least, std::max(least, most));
}

int LeaderboardRankLogic::GetPlayerRank() const {
    // The climb takes a step for each place, so a stored one that is off the board must not be believed.
    const int stored = Prefs::GetInt(playerRankLeaderboardKey, _data.playerStartRank);
    return stored >= firstRank && stored <= lastRank ? stored : _data.playerStartRank;
}

void LeaderboardRankLogic::SaveNewRank() const {
    Prefs::SetInt(playerRankLeaderboardKey, NewRank);
}

int LeaderboardRankLogic::GetRankEarned(int newScore) const {
    int rank = _data.GetRankForScore(newScore);
    if (_data.allowRankClamp) rank = std::clamp(rank, _data.rankClampRange.x, _data.rankClampRange.y);
    return std::min(rank, PlayerRank - 1);
}

int LeaderboardRankLogic::GetNextRank(int previousScore, int newScore) const {
    return GetNextRankFromStep(previousScore, newScore, GetRankEarned(newScore));
}

int LeaderboardRankLogic::GetNextRankFromStep(int previousScore, int newScore, int step) const {
    if (newScore == previousScore) return PlayerRank;
    return newScore > previousScore ? PlayerRank - step : PlayerRank + step;
}

}  // namespace KorvelUtilities::Meta
