#pragma once

#include "game/core/data/GameData.h"

/// No crystal has a higher level.
inline constexpr int HighestCrystalLevel = 60;
/// Each pet has this many evolutions, the first included.
inline constexpr int PetEvolutionCount = 4;

/// Brings whatever a damaged or hand-edited record holds back into range: numbers go to the nearest that exists, and
/// entries that name nothing are dropped. A record that the game wrote itself stays as it is.
void RepairRecord(KorvelEngine::Scripts::Managers::Progress& progress, int petCount);
