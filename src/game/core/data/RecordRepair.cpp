#include "game/core/data/RecordRepair.h"

#include <set>

#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PrefabSpawner.h"
#include "game/runner/SuperHeroType.h"

using KorvelEngine::Scripts::Managers::Progress;

static_assert(MostCitySquares == 2 * PrefabSpawner::SquaresPerCity);
static_assert(SquaresWithSecondCity == PrefabSpawner::FirstPlacedSquare);
static_assert(SecondHeadquartersShift == 2 * PrefabSpawner::FirstPlacedSquare);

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

int TopLevel(const CityPlan& city, const PlacementData& building) {
    const ObjectData* kind = city.database ? city.database->Find(building.BuildingType) : nullptr;
    if (!kind || !kind->Prefabs.HasIndex(int(building.ThemeType))) return HighestLevel;
    return std::max(1, kind->Prefabs[int(building.ThemeType)].UpgradeProperties.Count());
}

/// Where a city's headquarters stand, and what they are called, when the game lays them.
PlacementData Headquarters(const CityPlan& city, ThemeType theme) {
    PlacementData headquarters{city.headquarters, BuildingType::Headquarter, theme, 1, "Headquarter(Clone)"};
    if (theme == ThemeType::UmbraCity) {
        for (engine::Int3& cell : headquarters.occupiedPositions) cell.x += SecondHeadquartersShift;
        headquarters.BuildingName += "0";
    }
    return headquarters;
}

bool IsHeadquarters(const PlacementData& building, ThemeType theme) {
    return building.BuildingType == BuildingType::Headquarter && building.ThemeType == theme;
}

void RepairCity(Progress& progress, const CityPlan& city) {
    Confine(progress.SpawnedSquareCount, 0, MostCitySquares);
    // A full city has no square left to give a won mission.
    if (progress.SpawnedSquareCount == MostCitySquares) progress.NewAreaWon = false;
    List<PlacementData>& buildings = progress.PlacementData;
    std::erase_if(buildings, [](const PlacementData& building) {
        return !IsWithin(building.BuildingType, BuildingType::Headquarter, BuildingType::DiamondMine) ||
               !IsWithin(building.ThemeType, ThemeType::NormalCity, ThemeType::UmbraCity);
    });

    // Headquarters are where the game lays them, so those that lost their cells, or never were, can be put back. Any
    // other building without cells has nowhere to stand.
    std::set<ThemeType> open;
    if (progress.SpawnedSquareCount > 0) open.insert(ThemeType::NormalCity);
    if (progress.SpawnedSquareCount >= SquaresWithSecondCity) open.insert(ThemeType::UmbraCity);
    for (const ThemeType theme : {ThemeType::NormalCity, ThemeType::UmbraCity}) {
        if (city.headquarters.empty()) break;
        PlacementData* found = buildings.Find([theme](const PlacementData& b) { return IsHeadquarters(b, theme); });
        if (found && found->occupiedPositions.empty()) {
            const PlacementData laid = Headquarters(city, theme);
            found->occupiedPositions = laid.occupiedPositions;
            if (found->BuildingName.empty()) found->BuildingName = laid.BuildingName;
        } else if (!found && open.contains(theme)) {
            buildings.insert(buildings.begin(), Headquarters(city, theme));
        }
    }

    // Headquarters claim their cells first, one in each city; then a building that would stand on a cell already taken
    // is dropped, in the record's order.
    using Cell = std::tuple<int, int, int>;
    std::set<Cell> taken;
    std::vector<bool> kept(buildings.size());
    std::set<ThemeType> headed;
    const auto claim = [&](size_t index) -> bool {
        const PlacementData& building = buildings[index];
        std::set<Cell> cells;
        for (const engine::Int3& cell : building.occupiedPositions) cells.insert({cell.x, cell.y, cell.z});
        // Where nothing says where headquarters go, they are left as they are.
        if (cells.empty())
            return kept[index] = building.BuildingType == BuildingType::Headquarter && city.headquarters.empty();
        if (std::ranges::any_of(cells, [&](const Cell& cell) { return taken.contains(cell); })) return false;
        taken.merge(cells);
        return kept[index] = true;
    };
    for (size_t i = 0; i < buildings.size(); ++i) {
        const ThemeType theme = buildings[i].ThemeType;
        if (buildings[i].BuildingType == BuildingType::Headquarter && !headed.contains(theme) && claim(i))
            headed.insert(theme);
    }
    for (size_t i = 0; i < buildings.size(); ++i) {
        if (buildings[i].BuildingType != BuildingType::Headquarter) claim(i);
    }
    List<PlacementData> standing;
    for (size_t i = 0; i < buildings.size(); ++i) {
        if (kept[i]) standing.push_back(std::move(buildings[i]));
    }
    buildings = std::move(standing);
    for (PlacementData& building : buildings) Confine(building.BuildingLevel, 1, TopLevel(city, building));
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

void RepairRecord(Progress& progress, int petCount, const CityPlan& city) {
    // Level 0 is an old record's way of saying level 1, which loading takes care of.
    Confine(progress.Level, 0, HighestLevel);
    for (int* count : {&progress.Coins, &progress.TotalGainedCoins, &progress.SkipIt, &progress.Diamonds}) {
        *count = std::max(*count, 0);
    }
    for (int* step : {&progress.TotalPurchasedChest, &progress.BossIndex, &progress.SkinIndex, &progress.buildingCount,
                      &progress.IdleDamageLevel, &progress.IdleFireRateLevel, &progress.IdleRangeLevel}) {
        Confine(*step, 0, HighestLevel);
    }
    Confine(progress.CurrentRankType, Ranks::Bronze, Ranks::Challenger);
    for (VoxelChildndex& part : progress.VoxelObject) {
        std::erase_if(part.VoxelIndexes, [](int index) { return index < 0; });
    }
    RepairHeroes(progress);
    RepairBoard(progress);
    RepairPets(progress, petCount);
    RepairCity(progress, city);
    RepairCards(progress);
}
