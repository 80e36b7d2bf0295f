#include "game/core/data/RecordRepair.h"

#include <set>

#include "game/runner/SuperHeroType.h"

using KorvelEngine::Scripts::Managers::Progress;

namespace {

// Far beyond any player. Balances have no bound but an int's, and saturate where they grow.
constexpr int HighestLevel = 100'000;
constexpr float HighestExperience = 2e9f;

template <class T>
bool IsWithin(T value, T low, T high) {
    return low <= value && value <= high;
}

template <class T>
void Confine(T& value, T low, T high) {
    value = std::clamp(value, low, high);
}

void RepairHeroes(Progress& progress) {
    constexpr int LastHero = UnlockableHeroCount - 1;
    Confine(progress.WeaponMaxIndex, 0, LastHero);
    if (!IsWithin(progress.WeaponIndex, 0, LastHero)) progress.WeaponIndex = progress.WeaponMaxIndex;
    if (!IsWithin(progress.HeroExperience, 0.0f, HighestExperience)) progress.HeroExperience = 0;
}

void RepairBoard(Progress& progress) {
    // A gift of level 0 is never stored: it is given its level when it is added.
    std::erase_if(progress.Gifts, [](int level) { return level < 1; });
    for (int& level : progress.Gifts) Confine(level, 1, HighestCrystalLevel);

    std::set<std::string> seen;
    std::erase_if(progress.GridData, [&](const GridData& cell) {
        return cell.ID.empty() || cell.Level < 1 || !seen.insert(cell.ID).second;
    });
    for (GridData& cell : progress.GridData) {
        Confine(cell.Level, 1, HighestCrystalLevel);
        Confine(cell.HighestLevel, 0, HighestCrystalLevel);
        Confine(cell.UpgradeIndex, -1, HighestCrystalLevel);
    }
}

void RepairPets(Progress& progress, int petCount) {
    if (!IsWithin(progress.PetIndex, 0, petCount - 1)) progress.PetIndex = 0;
    // An evolution beyond the last would leave the pet with no model to show and the strip with no step to mark.
    for (int& evolution : progress.PetsUpgradeIndexes) Confine(evolution, 0, PetEvolutionCount - 1);
    for (int& evolution : progress.PetsMaxUpgradeIndexes) Confine(evolution, 0, PetEvolutionCount - 1);
}

void RepairCity(Progress& progress) {
    std::erase_if(progress.PlacementData, [](const PlacementData& building) {
        return !IsWithin(building.BuildingType, BuildingType::Headquarter, BuildingType::DiamondMine) ||
               !IsWithin(building.ThemeType, ThemeType::NormalCity, ThemeType::UmbraCity);
    });
}

/// Collecting and evolving find a card by its id, so each id is there once; a card is saved from its first copy on.
void RepairCards(Progress& progress) {
    std::set<std::string> seen;
    std::erase_if(progress.CardProperties, [&](const CardProperties& card) {
        return !IsWithin(card.CardTierType, CardTierType::Common, CardTierType::Legendary) ||
               !IsWithin(card.CardEffectType, CardEffectType::Damage, CardEffectType::TimeShortener) ||
               card.CardID.empty() || !seen.insert(card.CardID).second;
    });
    for (CardProperties& card : progress.CardProperties) {
        Confine(card.CardCount, 0, HighestLevel);
        Confine(card.CardLevel, 1, HighestLevel);
    }
}

}  // namespace

void RepairRecord(Progress& progress, int petCount) {
    // Level 0 is an old record's way of saying level 1, which loading takes care of.
    Confine(progress.Level, 0, HighestLevel);
    for (int* count : {&progress.Coins, &progress.TotalGainedCoins, &progress.SkipIt, &progress.Diamonds}) {
        *count = std::max(*count, 0);
    }
    for (int* step :
         {&progress.TotalPurchasedChest, &progress.BossIndex, &progress.SkinIndex, &progress.SpawnedSquareCount,
          &progress.buildingCount, &progress.IdleDamageLevel, &progress.IdleFireRateLevel, &progress.IdleRangeLevel}) {
        Confine(*step, 0, HighestLevel);
    }
    Confine(progress.CurrentRankType, Ranks::Bronze, Ranks::Challenger);
    for (VoxelChildndex& part : progress.VoxelObject) {
        std::erase_if(part.VoxelIndexes, [](int index) { return index < 0; });
    }
    RepairHeroes(progress);
    RepairBoard(progress);
    RepairPets(progress, petCount);
    RepairCity(progress);
    RepairCards(progress);
}
