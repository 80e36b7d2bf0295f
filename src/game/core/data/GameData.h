#pragma once

#include "engine/Core.h"
#include "engine/storage/Archive.h"
#include "game/city/PlacementData.h"
#include "game/merge/board/GridData.h"
#include "game/merge/cards/CardProperties.h"
#include "game/services/leaderboard/Ranks.h"

// The names and types of these fields are the save format.

namespace KorvelEngine::Scripts::Managers {

/// The destroyed pieces of one voxel object of the current boss.
struct VoxelChildndex {
    engine::List<int> VoxelIndexes;

    void Fields(engine::Archive& archive) { archive("VoxelIndexes", VoxelIndexes); }
    bool operator==(const VoxelChildndex&) const = default;
};

/// Left over from an earlier format: written, never read.
struct SlotLevel {
    engine::List<int> SlotLevels;

    void Fields(engine::Archive& archive) { archive("SlotLevels", SlotLevels); }
    bool operator==(const SlotLevel&) const = default;
};

/// Everything a player has achieved: what the saved record and the running game have in common.
struct Progress {
    int Level = 1;  ///< The one to play next.
    int Coins = 0;
    int TotalGainedCoins = 0;  ///< The leaderboard's score.
    int SkipIt = 0;            ///< Tickets that skip a video.
    int Diamonds = 0;
    int HighScore = 0;
    Ranks CurrentRankType = Ranks::Bronze;

    // The merge board and the heroes.
    engine::List<int> Gifts;  ///< Levels of the crystals that wait for a place on the board.
    engine::List<::GridData> GridData;
    int TotalPurchasedChest = 0;
    float HeroExperience = 0;
    int WeaponIndex = 0;     ///< The chosen hero.
    int WeaponMaxIndex = 0;  ///< The highest unlocked hero.

    // The boss.
    int BossIndex = 0;
    engine::List<VoxelChildndex> VoxelObject;

    // Pets and skins.
    int PetIndex = 0;
    engine::List<int> PetsUpgradeIndexes;     ///< For each pet, its chosen evolution.
    engine::List<int> PetsMaxUpgradeIndexes;  ///< And its highest.
    int SkinIndex = 0;                        ///< The next skin to offer.
    engine::List<std::string> UnlockedSkins;

    // The city.
    int SpawnedSquareCount = 0;
    /// A mission won whose square the city has not shown yet: the win screen promises it, the next city load reveals
    /// it, and the reveal clears this in the same save that keeps the square.
    bool NewAreaWon = false;
    engine::List<::PlacementData> PlacementData;
    int buildingCount = 0;
    int IdleDamageLevel = 0;
    int IdleFireRateLevel = 0;
    int IdleRangeLevel = 0;
    /// How many of each kind the city may still place, in the order of the city's database. Empty until the city is
    /// first saved, which leaves the shipped counts.
    engine::List<int> BuildingCounts;
    engine::List<::CardProperties> CardProperties;

    bool operator==(const Progress&) const = default;
};

/// The saved record.
struct GameData : Progress {
    int Version = 4;
    engine::List<SlotLevel> HighestSlotLevel{};  ///< Always written empty.
    int SlotCount = 0;                           ///< Always written as 0.

    void Fields(engine::Archive& archive);
    bool operator==(const GameData&) const = default;
};

}  // namespace KorvelEngine::Scripts::Managers

using KorvelEngine::Scripts::Managers::GameData;
using KorvelEngine::Scripts::Managers::SlotLevel;
using KorvelEngine::Scripts::Managers::VoxelChildndex;
