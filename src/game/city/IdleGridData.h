#pragma once

#include <map>

#include "game/city/PlacementData.h"

/// Which cells of the city are taken, and by which building. Rebuilt from the saved list at every start.
class IdleGridData {
public:
    /// Ordered by x, then y, then z, so that a walk over it repeats.
    struct CellOrder {
        bool operator()(engine::Int3 a, engine::Int3 b) const {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        }
    };
    std::map<engine::Int3, PlacementData, CellOrder> placedObjects;

    /// The footprint at that origin: x outer, z inner, so the origin comes first.
    static engine::List<engine::Int3> CalculatePositions(engine::Int3 gridPosition, engine::Int2 objectSize);
    bool CanPlaceObjectsAt(engine::Int3 gridPosition, engine::Int2 objectSize) const;
    /// Maps the cells to a new record and appends it to the saved list.
    void AddObjectAt(engine::Int3 gridPosition, engine::Int2 objectSize, BuildingType buildingType, ThemeType themeType,
                     int buildingLevel, const std::string& buildingName);
    /// Frees the cells of the building whose origin this is, and drops its saved record.
    void RemoveObjectAt(engine::Int3 gridPosition);
    /// Frees the cells of a building that is being moved, and keeps its saved record, so that a save meanwhile still
    /// holds it. Answers with its record, which is none when nothing stands there.
    std::optional<PlacementData> LiftObjectAt(engine::Int3 gridPosition);
    /// Takes the cells at `gridPosition` for the building of that name, and moves its saved record there.
    void DropObjectAt(engine::Int3 gridPosition, engine::Int2 objectSize, const PlacementData& lifted);
    /// The first record to claim a cell keeps it.
    void LoadDataFromDataManager();
};
