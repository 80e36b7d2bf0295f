#pragma once

#include <memory>

#include "engine/scene/Scenes.h"

namespace KorvelEngine::Scripts::Managers {
struct GameData;
}
using KorvelEngine::Scripts::Managers::GameData;
class BuildingStatsPanel;
class CameraControlMovement;
class IdleCanvas;
class ObjectsDatabaseSO;
class PlacementSystem;
class PrefabSpawner;

namespace scenes {

/// What the city's recipes share while they build scene 2.
struct CityScene {
    engine::Scene& scene;
    PlacementSystem& placement;
    PrefabSpawner& spawner;
    CameraControlMovement& camera;
    engine::Ref<IdleCanvas> hud;
    engine::Ref<BuildingStatsPanel> stats;
};

/// The city's database, from assets/tables/city.json and the city's templates, with the counts as shipped.
std::shared_ptr<ObjectsDatabaseSO> CityDatabase();
/// The cells of a new city's headquarters.
engine::List<engine::Int3> HeadquarterCells();

/// The special mission's panel on the city's screen and its battle ground, with the stands and places of the row.
void AddMissionStands(CityScene& s);

/// Scene 2, loaded over the runner's: the squares, the placed buildings, the view and the city's interface.
void BuildCityScene(engine::Scene& scene);
/// The tutorial of a first visit, with the markers of the stands it leads to.
void AddCityTutorial(CityScene& s);
/// A full first city and a started second one, on a scratch save, entered from the menu at once.
void BuildCityShowcase(engine::Scene& scene);
/// The showcase's record: both looks of every kind, at levels from the first to the top.
GameData CityShowcaseRecord();

}  // namespace scenes
