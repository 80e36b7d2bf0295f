#pragma once

#include "engine/scene/SceneObject.h"

// A page is built when it is turned to, and destroyed when it is left. Its things stand on y = 0, around the origin.

namespace scenes {

void BuildRoadPage(engine::SceneObject& stage);
void BuildShotsPage(engine::SceneObject& stage);
void BuildHandsPage(engine::SceneObject& stage);
void BuildUpgradesPage(engine::SceneObject& stage);
void BuildPrizesPage(engine::SceneObject& stage);
void BuildEffectsPage(engine::SceneObject& stage);
void BuildGatesPage(engine::SceneObject& stage);
void BuildGateClipsPage(engine::SceneObject& stage);
void BuildHumansPage(engine::SceneObject& stage);
void BuildFallsPage(engine::SceneObject& stage);
void BuildFuelPage(engine::SceneObject& stage);
void BuildFeverPage(engine::SceneObject& stage);
void BuildBossesPage(engine::SceneObject& stage);
void BuildObstaclesPage(engine::SceneObject& stage);
void BuildShootingRangePage(engine::SceneObject& stage);
void BuildCrystalsPage(engine::SceneObject& stage);
/// Every pet at every evolution.
void BuildPetsPage(engine::SceneObject& stage);
/// One pet at a time at each evolution, with its pictures and a skin to try on.
void BuildPetEvolutionsPage(engine::SceneObject& stage);
void BuildInterfacePage(engine::SceneObject& stage);
void BuildItemsPage(engine::SceneObject& stage);
/// Every card, as the collection shows it.
void BuildCardsPage(engine::SceneObject& stage);
/// Every kind of building in the first town at its first, middle and top level.
void BuildCityPage(engine::SceneObject& stage);
/// The same in the second town.
void BuildUmbraCityPage(engine::SceneObject& stage);
/// A square of each town with its border, and the tile of the next square with its gates, wall and bridge.
void BuildCityGroundPage(engine::SceneObject& stage);

}  // namespace scenes
