/*
 * Runs the city's buildings: spawns the saved ones at the start, places or moves one at a time,
 * and raises levels. StartPlacement sets the selected kind and prepares the ghost, PlaceStructure
 * commits it to a cell, and StopPlacement clears the selection. A building's data lives in four
 * places that have to agree: the entry in `placedObjectClass`, the `Building` itself, the cells in
 * `BuildingData` and the saved list. The name ties an entry to its grid and saved records, while
 * the entry refers to its `Building` directly.
 */
#include "game/city/PlacementSystem.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Grid.h"
#include "game/city/Building.h"
#include "game/city/GridInputManager.h"
#include "game/city/IdleCanvas.h"
#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/PreivewSystem.h"
#include "game/city/RewardSystem.h"
#include "game/city/Square.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/pooling/PrefabManager.h"

using namespace engine;

namespace {

constexpr float UpgradeRefreshSeconds = 0.05f;
constexpr float NavMeshDelay = 1;

}  // namespace

ObjectsDatabaseSO& PlacementSystem::Database() const {
    if (!database) throw Fault("the city has no database");
    return *database;
}

Int3 PlacementSystem::WorldToCell(Vec3 point) const {
    if (grid) return grid->WorldToCell(point);
    // Rounds down, not towards zero. With a cell size of 2, x = -0.5 becomes -0.25 and then cell
    // -1; a plain cast would give 0 and merge the cells on both sides of the origin.
    const Vec3 cell = glm::floor(point / CellSize);
    return {int(cell.x), int(cell.y), int(cell.z)};
}

Vec3 PlacementSystem::CellToWorld(Int3 cell) const {
    return grid ? grid->CellToWorld(cell) : Vec3(cell) * CellSize;
}

void PlacementSystem::OnFirstFrame() {
    StopPlacement();
    // Loading keeps cells that are already in the map, so the grid has to be empty before it.
    BuildingData = {};
    LoadPlacedObjects();
    ScheduleRepeating(0, UpgradeRefreshSeconds, &PlacementSystem::UpdateUpgrades);
}

void PlacementSystem::LoadPlacedObjects() {
    // Walks a copy, so that a change to the saved list during spawning cannot upset the loop.
    for (const PlacementData& record : List<PlacementData>(DataManager::Instance().PlacementData)) {
        CreateBuildingAtPositions(record.occupiedPositions, record.BuildingType, record.ThemeType, record.BuildingLevel,
                                  record.BuildingName);
    }
    // Fills the grid straight from the saved list. Going through AddObjectAt would save each
    // building a second time.
    BuildingData.LoadDataFromDataManager();
    Schedule(NavMeshDelay, &PlacementSystem::BuildNavMesh);
}

void PlacementSystem::CreateBuildingAtPositions(const List<Int3>& occupiedPositions, BuildingType buildingType,
                                                ThemeType themeType, int buildingLevel,
                                                const std::string& buildingName) {
    const ObjectData* record = Database().Find(buildingType);
    // The theme is used as an index, so UmbraCity, which is 1, needs at least two entries. A
    // record that fails here spawns nothing but stays in the saved list.
    if (!record || int(themeType) >= record->Prefabs.Count() || occupiedPositions.empty()) return;
    const Ref<SceneObject> prefab = record->Prefabs[int(themeType)].Building;
    if (!prefab) return;
    SceneObject& object = LevelManager::Instance().GetOrAddPool(prefab).Get(CellToWorld(occupiedPositions[0]));
    if (const Ref<Building> building = object.Get<Building>())
        AddFromData(*building, buildingType, themeType, buildingLevel, buildingName);
}

// Writes the same name, level and kind into the list entry and into the building. The building's
// theme is not written, as it comes with the template; PlaceStructure reads it from there.
void PlacementSystem::AddFromData(Building& building, BuildingType buildingType, ThemeType themeType, int buildingLevel,
                                  const std::string& buildingName) {
    placedObjectClass.push_back({building, buildingType, themeType, buildingLevel, buildingName});
    building.BuildingName = buildingName;
    building.BuildingLevel = buildingLevel;
    building.BuildingType = buildingType;
    // A time skip is not kept, and a pooled building may have been granted one in its last life.
    building.RewardedTime = 0;
}

void PlacementSystem::BuildNavMesh() {
    const Ref<SceneObject> ground = GameManager::Instance().NavMeshSurface;
    if (const Ref<NavMeshSurface> surface = ground ? ground->Get<NavMeshSurface>() : Ref<NavMeshSurface>())
        surface->BuildNavMesh();
}

// Runs every 0.05 seconds, which is 20 times a second, and hands each building the level from its
// list entry.
void PlacementSystem::UpdateUpgrades() {
    for (const ::PlacedObjectClass& placed : placedObjectClass) {
        if (placed.PlacedObject) placed.PlacedObject->RefreshUpgrades(placed.BuildingLevel);
    }
    if (PreivewSystem && PreivewSystem->previewObject) PreivewSystem->previewObject->RefreshPreview();
}

// Prepares a placement but leaves the ghost hidden until a press or a long press shows it. An
// unknown kind leaves the selection at -1, which the validity check refuses. The ghost uses the
// first template whatever the theme is.
void PlacementSystem::StartPlacement(BuildingType buildingType, ThemeType themeType) {
    selectedObjectIndex = Database().IndexOf(buildingType);
    if (selectedObjectIndex < 0) {
        Log::Info("No ID");
        return;
    }
    const ObjectData& record = Database().objectsData[selectedObjectIndex];
    if (PreivewSystem && !record.Prefabs.empty() && record.Prefabs[0].Building) {
        PreivewSystem->StartShowingPlacementPreview(*record.Prefabs[0].Building, record.Size);
        if (PreivewSystem->previewObject) PreivewSystem->previewObject->Object().SetActive(false);
        SetActive(PreivewSystem->cellIndicator, false);
    }
    if (const Ref<PrefabSpawner> spawner = PrefabSpawner::Instance) {
        // Switches off every floor first and then switches on those of the wanted theme, so that
        // only these can be hit during the placement.
        for (const Ref<Square>& square : spawner->spawnedPrefabs) {
            if (square->FloorCollider) square->FloorCollider->SetEnabled(false);
        }
        for (const Ref<Square>& square : spawner->spawnedPrefabs) {
            if (square->FloorCollider && square->ThemeType == themeType) square->FloorCollider->SetEnabled(true);
        }
    }
}

// Chooses between the first and the last template by the number of squares, where each square
// counts one sixteenth. With two templates, 16 squares give 1.0, which is not above 1, so the
// first is used; 17 give 1.0625 and the last is used. With three, the change comes after 32
// squares.
Ref<SceneObject> PlacementSystem::NewBuildingTemplate(int objectIndex) const {
    const ObjectData& record = Database().objectsData[objectIndex];
    if (record.Prefabs.empty()) return {};
    const float squares = float(DataManager::Instance().SpawnedSquareCount);
    const bool later = squares * 0.0625f > float(record.Prefabs.Count() - 1);
    return (later ? record.Prefabs.back() : record.Prefabs[0]).Building;
}

void PlacementSystem::PlaceStructure() {
    if (!inputManager) return;
    const Int3 cell = WorldToCell(inputManager->GetSelectedMapPosition(lastMouseClickPos));
    // On a refusal nothing has changed yet, and a moved building is still remembered. The check
    // also proves that the index is in range for the line below.
    if (!CheckPlacementValidity(cell, selectedObjectIndex)) return;
    ObjectData& record = Database().objectsData[selectedObjectIndex];

    if (!BuildingBeingMoved) {
        const Ref<SceneObject> prefab = NewBuildingTemplate(selectedObjectIndex);
        if (!prefab) return;
        DataManager& data = DataManager::Instance();
        SceneObject& object = LevelManager::Instance().GetOrAddPool(prefab).Get(CellToWorld(cell));
        Building& building = *object.Get<Building>();
        // The count is part of the name and goes up after use, so the next building from the same
        // template gets another name. Moves and level changes find their records by it.
        const std::string name = fmt::format("{}{}", object.Name(), data.buildingCount);
        AddFromData(building, record.BuildingType, building.ThemeType, 1, name);
        placedObjectClass.back().PlacedObjectThemeType = building.ThemeType;
        BuildingData.AddObjectAt(cell, record.Size, record.BuildingType, building.ThemeType, 1, name);
        ++data.buildingCount;
        --record.Count;
        BuildNavMesh();
        if (RewardSystem::Instance) {
            if (record.BuildingType == BuildingType::Headquarter)
                RewardSystem::Instance->LevelUpHeadquarter(0, ThemeType::NormalCity);
            if (record.BuildingType == BuildingType::BuildersHut) RewardSystem::Instance->LevelUpBuildersHut(0);
        }
        data.RemoveCoins(int(record.BuildingCostAmount));
        const Ref<PrefabManager> prefabs = PrefabManager::Instance;
        if (prefabs && prefabs->SmokeParticle)
            LevelManager::Instance().GetOrAddPool(prefabs->SmokeParticle).Get(object.Position());
    } else {
        Building& building = *BuildingBeingMoved;
        building.Object().SetPosition(CellToWorld(cell)).SetActive(true);
        if (_lifted) {
            // Moves the existing saved record instead of adding a second one for the same
            // building.
            BuildingData.DropObjectAt(cell, record.Size, *_lifted);
        } else {
            BuildingData.AddObjectAt(cell, record.Size, building.BuildingType, building.ThemeType,
                                     building.BuildingLevel, building.BuildingName);
        }
        // With both cleared, a CancelDragging that follows has nothing to put back.
        _lifted.reset();
        BuildingBeingMoved = {};
    }
    if (IdleCanvas::Instance) IdleCanvas::Instance->ResetButtonTints();
}

void PlacementSystem::StopPlacement() {
    selectedObjectIndex = -1;
    if (PreivewSystem) PreivewSystem->StopShowingPreview();
    if (inputManager) {
        inputManager->OnClicked.Leave(this, &PlacementSystem::ActivatePlaceButton);
        inputManager->OnExit.Leave(this, &PlacementSystem::StopPlacement);
    }
    lastDetectedPosition = {};
    SetActive(PlaceButton, false);
    // To get a lifted building back on its old cells, CancelDragging has to run before this, as it
    // does nothing once the reference is gone.
    BuildingBeingMoved = {};
}

// Tests the same point and kind as PlaceStructure, so the answer matches the check made there as
// long as nothing changes in between.
bool PlacementSystem::GhostFits() const {
    if (!inputManager) return false;
    return CheckPlacementValidity(WorldToCell(inputManager->GetSelectedMapPosition(lastMouseClickPos)),
                                  selectedObjectIndex);
}

// Track holds the ghost still while the place button is up, so hiding it lets the ghost follow the
// pointer again.
void PlacementSystem::ReleaseGhost() {
    SetActive(PlaceButton, false);
    SetActive(QuitPlaceButton, false);
    lastDetectedPosition = {};
}

bool PlacementSystem::CheckPlacementValidity(Int3 cell, int objectIndex) const {
    // Covers the -1 that stands for no selection, so callers may pass the index unchecked.
    if (objectIndex < 0 || objectIndex >= Database().objectsData.Count()) return false;
    return BuildingData.CanPlaceObjectsAt(cell, Database().objectsData[objectIndex].Size);
}

// Each builders' hut allows one upgrade at a time. With two huts, one running upgrade leaves room
// (1 < 2) and two do not; without a hut nothing can be upgraded.
bool PlacementSystem::CanBuildAnotherBuilding() const {
    const int upgrading = int(std::ranges::count_if(placedObjectClass, [](const ::PlacedObjectClass& placed) {
        return placed.PlacedObject && placed.PlacedObject->isUpgrading;
    }));
    return upgrading < ReturnBuilderBuildingCount();
}

int PlacementSystem::ReturnBuilderBuildingCount() const {
    return int(
        std::ranges::count(placedObjectClass, BuildingType::BuildersHut, &::PlacedObjectClass::PlacedObjectType));
}

// Brings every copy of the level up to date together. The index has to be a valid position in
// `placedObjectClass`, as it is not checked here.
void PlacementSystem::RaiseLevel(int index) {
    ::PlacedObjectClass& placed = placedObjectClass[index];
    const int level = ++placed.BuildingLevel;
    List<PlacementData>& saved = DataManager::Instance().PlacementData;
    if (PlacementData* record =
            saved.Find([&](const PlacementData& b) { return b.BuildingName == placed.BuildingName; }))
        record->BuildingLevel = level;
    // A building of 2 by 2 cells has four copies in the map. One left at the old level would be
    // handed out by a later LiftObjectAt.
    for (auto& [cell, record] : BuildingData.placedObjects) {
        if (record.BuildingName == placed.BuildingName) record.BuildingLevel = level;
    }
    Building& building = *placed.PlacedObject;
    building.PayUpToNow();  // The time so far at the old level's rate.
    building.BuildingLevel = level;
    building.RefreshUpgrades(level);
    if (placed.PlacedObjectType == BuildingType::Headquarter && RewardSystem::Instance)
        RewardSystem::Instance->LevelUpHeadquarter(level, building.ThemeType);
}

// Compares addresses, not names, so the ghost or a building not in the list gives -1.
int PlacementSystem::IndexOf(const Building& building) const {
    for (int i = 0; i < placedObjectClass.Count(); ++i) {
        if (placedObjectClass[i].PlacedObject.Pointer() == &building) return i;
    }
    return -1;
}

// Gives the buildings back to their pools; the list entries themselves stay.
void PlacementSystem::ReturnBuildings() {
    for (const ::PlacedObjectClass& placed : placedObjectClass) {
        if (!placed.PlacedObject) continue;
        if (const Ref<PoolableObject> pooled = placed.PlacedObject->Object().Get<PoolableObject>()) pooled->Destroy();
    }
}
