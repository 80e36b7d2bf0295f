#pragma once

#include <memory>

#include "engine/Core.h"
#include "game/city/IdleGridData.h"

namespace engine {
class Grid;
}
class Building;
class BuildingStatsPanel;
class CameraControlMovement;
class GridInputManager;
class ObjectsDatabaseSO;
class PreivewSystem;

/// One placed building, as every city panel addresses it: by its place in `placedObjectClass`.
struct PlacedObjectClass {
    engine::Ref<Building> PlacedObject;
    BuildingType PlacedObjectType = BuildingType::Headquarter;
    ThemeType PlacedObjectThemeType = ThemeType::NormalCity;
    int BuildingLevel = 0;
    std::string BuildingName;
};

/// The layout of the city: it rebuilds the saved buildings at the start, places new ones and puts moved ones down,
/// keeps the cell map, and says whether a builder is free. Through the pointer, a tap on a building opens its panel,
/// a long press lifts it, and while a building is placed its ghost follows the finger cell by cell.
class PlacementSystem : public engine::Component {
public:
    /// Cells are this wide on every axis, and the grid's origin is the world's.
    static constexpr float CellSize = 0.5f;

    static inline engine::Ref<PlacementSystem> Instance;

    std::shared_ptr<ObjectsDatabaseSO> database;
    engine::Ref<engine::Grid> grid;  ///< Of `CellSize` cells from the world's origin, which the saved cells assume.
    engine::Ref<GridInputManager> inputManager;
    engine::Ref<::PreivewSystem> PreivewSystem;
    IdleGridData BuildingData;
    engine::List<::PlacedObjectClass> placedObjectClass;
    int selectedObjectIndex = -1;  ///< In `objectsData`, of the kind being placed or moved.
    engine::Ref<Building> BuildingBeingMoved;
    engine::Int3 oldGridPosition{};
    engine::Int3 lastDetectedPosition{};
    engine::Vec2 lastMouseClickPos{};
    float holdTimeThreshold = 0.1f;  ///< Seconds a press lasts to lift a building.
    float buttonPressTime = 0;
    engine::Ref<engine::SceneObject> PlaceButton, QuitPlaceButton;
    engine::Ref<engine::SceneObject> mouseIndicator;
    engine::Ref<::BuildingStatsPanel> BuildingPopUpPanel;
    engine::Ref<::CameraControlMovement> CameraControlMovement;
    engine::Ref<engine::SceneObject> WorkerPrefab;  ///< What a hut sends out; none leaves huts empty.

    ObjectsDatabaseSO& Database() const;
    const engine::List<::PlacedObjectClass>& PlacedObjectClass() const { return placedObjectClass; }

    engine::Int3 WorldToCell(engine::Vec3 point) const;
    engine::Vec3 CellToWorld(engine::Int3 cell) const;

    void LoadPlacedObjects();
    void CreateBuildingAtPositions(const engine::List<engine::Int3>& occupiedPositions, BuildingType buildingType,
                                   ThemeType themeType, int buildingLevel, const std::string& buildingName);
    void AddFromData(Building& building, BuildingType buildingType, ThemeType themeType, int buildingLevel,
                     const std::string& buildingName);
    void LoadDataFromDataManager() { BuildingData.LoadDataFromDataManager(); }
    void BuildNavMesh();
    void UpdateUpgrades();

    void StartPlacement(BuildingType buildingType, ThemeType themeType);
    void PlaceStructure();
    void StopPlacement();
    bool CheckPlacementValidity(engine::Int3 cell, int objectIndex) const;
    /// Whether the ghost may be placed where its controls stand.
    bool GhostFits() const;
    /// Takes the ghost's controls down, so that the next tap or drag carries it on.
    void ReleaseGhost();
    bool CanBuildAnotherBuilding() const;
    int ReturnBuilderBuildingCount() const;
    /// Raises a building's level everywhere it is kept: its entry, its object and its saved record.
    void RaiseLevel(int index);
    /// The index of the entry of that building, or -1.
    int IndexOf(const Building& building) const;
    /// Every placed building back to its pool, with its worker.
    void ReturnBuildings();

    // The pointer.
    void HandleSingleClick();
    void HandleLongPress();
    void SelectPlacedObject(Building& building, BuildingType kind);
    void DelayedCellIndicatorObj();
    void ActivatePlaceButton();
    void ActivateQuitPlaceButton(bool active);
    /// Puts a lifted building back where it stood.
    void CancelDragging();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The template that a new building of that record takes, as the city's squares count.
    engine::Ref<engine::SceneObject> NewBuildingTemplate(int objectIndex) const;
    engine::Ref<Building> BuildingHit() const;
    void Track();

    std::optional<PlacementData> _lifted;  ///< The record of the building being moved.
    engine::Vec2 _pressPoint{};
    bool _pressLifted = false;
    bool _pressWhileGliding = false;  ///< A press made while the view glided, which is neither a tap nor a hold.
};
