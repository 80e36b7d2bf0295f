/*
 * Derives the player's league bounds from the coins that each league requires, and converts
 * between a score and a place by straight-line interpolation inside a band. The current league is
 * read from DataManager at each call, so the bounds follow a promotion at once.
 */
#include "game/services/leaderboard/LeaderboardManager.h"

#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/player/Player.h"
#include "game/services/leaderboard/Demo_LeaderboardTest.h"

using namespace engine;

namespace {

constexpr float PlacesToClimb = LeaderboardManager::PlacesPerLeague - 1;

}  // namespace

void LeaderboardManager::ShowLeaderBoard(bool loadout) {
    LeaderboardTest->EndGame(loadout);
}

bool LeaderboardManager::DidRankUp() const {
    const int64_t total = DataManager::Instance().TotalGainedCoins;
    return !Ranks.empty() && total + GameManager::Instance().Player->GainedCoinOnLevel >= GetTotalMaxScore();
}

int LeaderboardManager::PlayersLeague() {
    return int(DataManager::Instance().CurrentRankType);
}

// An index of -1 runs no loop and gives 0, so the lowest league's band starts at 0 coins.
int LeaderboardManager::CoinsToFinish(int league) const {
    int coins = 0;
    for (int i = 0; i <= league; ++i) coins += Ranks[i].requiredCoins;
    return coins;
}

int LeaderboardManager::GetTotalMinScore() const {
    return CoinsToFinish(PlayersLeague() - 1);
}

int LeaderboardManager::GetTotalMaxScore() const {
    return CoinsToFinish(PlayersLeague());
}

int LeaderboardManager::CalculateRank(float minScore, float maxScore, float score) {
    // With a band of 0 to 1000, a score of 250 gives 5000 - 4999 * 0.25 = 3750.25, so place 3750.
    return RoundToInt(PlacesPerLeague - PlacesToClimb * Clamp01((score - minScore) / (maxScore - minScore)));
}

float LeaderboardManager::CalculateScoreFromRank(float minScore, float maxScore, int rank) {
    return minScore + (maxScore - minScore) * Clamp01(float(PlacesPerLeague - rank) / PlacesToClimb);
}
