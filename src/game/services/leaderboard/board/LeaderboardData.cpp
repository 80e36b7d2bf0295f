/*
 * Answers what a row needs to know about a place: its score, its background and medal, and a
 * made-up name and flag. Scores and places are converted with the bounds of the player's current
 * league, so the same place is worth other coins after a promotion. The draws take their
 * randomness from the caller's generator, which lets the caller repeat them.
 */
#include "game/services/leaderboard/board/LeaderboardData.h"

#include <ranges>

#include "game/services/country/CountryApi.h"
#include "game/services/leaderboard/LeaderboardManager.h"

using namespace engine;

namespace KorvelUtilities::Meta {
namespace {

// The range {0, 3} holds places 1, 2 and 3, so ranges that share an end do not overlap.
bool Holds(const RankRanges& ranges, int rank) {
    return std::ranges::any_of(ranges, [rank](Int2 range) { return range.x < rank && rank <= range.y; });
}

}  // namespace

int LeaderboardRankData::GetTotalMinScore() const {
    return LeaderboardManager::Instance().GetTotalMinScore();
}

int LeaderboardRankData::GetTotalMaxScore() const {
    return LeaderboardManager::Instance().GetTotalMaxScore();
}

// With a band of 0 to 1000, a score of 250 starts at place 3750. Places 3749 and 3748 also round
// to 250 coins and 3747 to 251, so the player ends at 3748.
int LeaderboardRankData::GetRankForScore(int score) const {
    // A coin can be worth several places, so the made-up rows next to the band's place may have the player's score,
    // or one coin either side of it. The player goes first among equal scores, and below every higher one.
    int rank = LeaderboardManager::CalculateRank(float(GetTotalMinScore()), float(GetTotalMaxScore()), float(score));
    while (rank > LeaderboardConst::firstRank && GetScoreForRank(rank - 1) <= score) --rank;
    while (rank < LeaderboardManager::PlacesPerLeague && GetScoreForRank(rank) > score) ++rank;
    return rank;
}

int LeaderboardRankData::GetScoreForRank(int rank) const {
    return RoundToInt(
        LeaderboardManager::CalculateScoreFromRank(float(GetTotalMinScore()), float(GetTotalMaxScore()), rank));
}

LeaderboardBackgroundColors LeaderboardRankData::GetBackgroundColorsByRank(int rank, bool isPlayer) const {
    const auto* look = colorData.Find([rank](const auto& each) { return Holds(each.rankRanges, rank); });
    // A place that no entry holds gets transparent colours.
    if (!look) return {};
    if (isPlayer) return {look->playerBackgroundColor, look->playerRankBackgroundColor, look->playerBackgroundSprite};
    return {look->backgroundColor, look->rankBackgroundColor, look->backgroundSprite};
}

const LeaderboardMedal* LeaderboardRankData::GetMedalByRank(int rank) const {
    const auto* medal = medalData.Find([rank](const auto& each) { return Holds(each._ranges, rank); });
    // This points into medalData, so it is valid only while that list is left unchanged.
    return medal ? &medal->_medalSprite : nullptr;
}

std::string_view PseudoPool::Draw(Generator& random, int min, int max) const {
    if (names.empty()) return {};
    if (max != NoMaximum && max < min) {
        Log::Error("Error string size asked with min:{} max:{} return empty", min, max);
        return {};
    }

    // Both limits are exclusive and count bytes, not letters: a min of 1 asks for at least 2
    // bytes.
    const auto fits = [=](const std::string& name) {
        return std::ssize(name) > min && (max == NoMaximum || std::ssize(name) < max);
    };
    // The filter copies nothing: the names are scanned once to count those that fit and again to
    // reach the drawn one. The result is a view into the pool.
    auto fitting = names | std::views::filter(fits);
    if (const int count = int(std::ranges::distance(fitting))) {
        return *std::ranges::next(fitting.begin(), random.Range(0, count));
    }
    Log::Warning("No string selection found with min:{} max:{} return empty", min, max);
    return {};
}

Sprite FlagPool::Draw(Generator& random) const {
    return countries.empty() ? Sprite{}
                             : CountryApi::CountryAtlas().GetSprite(countries[random.Range(0, countries.Count())]);
}

}  // namespace KorvelUtilities::Meta
