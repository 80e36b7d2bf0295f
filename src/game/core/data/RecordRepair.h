#pragma once

#include "game/core/data/GameData.h"

class ObjectsDatabaseSO;

/// No crystal has a higher level.
inline constexpr int HighestCrystalLevel = 60;
/// Each pet has this many evolutions, the first included.
inline constexpr int PetEvolutionCount = 4;

/// No city has more squares: two cities of 16.
inline constexpr int MostCitySquares = 32;
/// A second city's headquarters stand this far along x from the first's, in cells, as its unlock lays them.
inline constexpr int SecondHeadquartersShift = 40;
/// The squares laid once the second city is open.
inline constexpr int SquaresWithSecondCity = 20;

/// What the city's repair needs of the scene: where a new city's headquarters stand, and the buildings' levels.
struct CityPlan {
    engine::List<engine::Int3> headquarters;  ///< Empty: headquarters that lost their cells cannot be put back.
    const ObjectsDatabaseSO* database = nullptr;
};

/// Brings whatever a damaged or hand-edited record holds back into range: numbers go to the nearest that exists, and
/// entries that name nothing are dropped. A city keeps every building that still has a place of its own, and each of
/// its open cities a headquarters. A record that the game wrote itself stays as it is.
void RepairRecord(KorvelEngine::Scripts::Managers::Progress& progress, int petCount, const CityPlan& city = {});
