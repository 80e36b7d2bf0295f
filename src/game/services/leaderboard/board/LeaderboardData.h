#pragma once

// What a designer sets on a leaderboard.

#include "engine/Core.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/surfaces/Sprite.h"

namespace KorvelUtilities::Meta {

namespace LeaderboardConst {
inline constexpr int firstRank = 1;
inline constexpr int lastRank = 10000;
inline constexpr const char* playerRankLeaderboardKey = "LeaderboardPlayerRank";
inline constexpr const char* playerNameLeaderboardKey = "LeaderboardPlayerName";
inline constexpr const char* defaultPlayerName = "Player";

/// Whether a climb can start from that place.
constexpr bool IsBetweenEnds(int rank) {
    return rank > firstRank && rank < lastRank;
}
}  // namespace LeaderboardConst

/// The places after `x`, up to and including `y`.
using RankRanges = engine::List<engine::Int2>;

/// How one row's background looks.
struct LeaderboardBackgroundColors {
    engine::Color backgroundColor{0, 0, 0, 0};
    engine::Color rankBackgroundColor{0, 0, 0, 0};
    engine::Sprite backgroundSprite;
};

/// The backgrounds of some places, for the made-up rows and for the player's.
struct LeaderboardRankColorData {
    RankRanges rankRanges;
    engine::Color backgroundColor, rankBackgroundColor;
    engine::Color playerBackgroundColor, playerRankBackgroundColor;
    engine::Sprite backgroundSprite, playerBackgroundSprite;
};

/// A medal's picture. Its name tells the metal, and so the colour of the number on it.
struct LeaderboardMedal {
    std::string name;
    engine::Sprite picture;
};

/// The medal that some places wear.
struct LeaderboardMedalData {
    RankRanges _ranges;
    LeaderboardMedal _medalSprite;
};

/// What places there are in the player's league, and how each looks. The first entry that holds a place counts.
struct LeaderboardRankData {
    int playerStartRank = 5000;
    bool allowRankClamp = true;
    engine::Int2 rankClampRange{8, 487};
    engine::List<LeaderboardRankColorData> colorData;
    engine::List<LeaderboardMedalData> medalData;

    int GetTotalMinScore() const;
    int GetTotalMaxScore() const;
    int GetRankForScore(int score) const;
    int GetScoreForRank(int rank) const;
    LeaderboardBackgroundColors GetBackgroundColorsByRank(int rank, bool isPlayer) const;
    /// Null for a place without one.
    const LeaderboardMedal* GetMedalByRank(int rank) const;
};

/// The names of the made-up players.
struct PseudoPool {
    static constexpr int NoMaximum = -1;

    engine::List<std::string> names;

    /// A name longer than `min` and shorter than `max`; empty when there is none.
    std::string_view Draw(engine::Generator& random, int min, int max = NoMaximum) const;
};

/// The countries of the made-up players, as codes: a flag is only drawn once it is needed.
struct FlagPool {
    engine::List<std::string> countries;

    engine::Sprite Draw(engine::Generator& random) const;
};

/// The window of rows around the player.
struct LeaderboardData {
    engine::Ref<engine::SceneObject> slotPrefab;  ///< Template of a row.
    int slotCount = 9;
    int playerSlotIndex = 5;
    float spacing = 10;
    PseudoPool pseudoPool;
    FlagPool flagPool;
};

/// The pace of the climb, in seconds.
struct LeaderboardAnimationData {
    float playerUpScaleDuration = 0.2f;
    float playerUpScaleFactor = 1.1f;
    float playerDownScaleDuration = 0.4f;
    float duration = 4;
    float waitingTime = 2.5f;  ///< After the climb.

    float WaitingTimeInMilliSeconds() const { return waitingTime * 1000; }
};

/// How a board is left, and how it sounds and feels.
struct LeaderboardConfigData {
    bool allowAnimationSkip = true;  ///< Without it the board closes by itself.
    float delaySkipBtn = 1;          ///< Seconds.
    engine::AudioClipPtr rollSFX;
    engine::AudioClipPtr endSFXOneShot;
    float vibrationThreshold = 0.1f;  ///< The share of the places earned that passes between two ticks.
};

/// Who a row shows.
struct LeaderboardPlayerInfo {
    engine::Sprite playerFlag;
    std::string playerName;
};

}  // namespace KorvelUtilities::Meta
