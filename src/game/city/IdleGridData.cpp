/*
 * Keeps a map from each taken cell to a full copy of the record of the building on it, next to the
 * saved list held by DataManager. Adding and removing change both stores. A move changes them at
 * different times: lifting clears the map alone, and dropping fills the map again and then
 * rewrites the cells in the saved record. Loading goes the other way and fills the map from the
 * saved list.
 */
#include "game/city/IdleGridData.h"

#include "game/core/data/DataManager.h"

using namespace engine;

// The y of the size counts cells along z. Origin (4, 0, 7) with size 2 by 3 gives (4, 0, 7), (4,
// 0, 8), (4, 0, 9), (5, 0, 7), (5, 0, 8), (5, 0, 9). A size of zero on either axis gives an empty
// list.
List<Int3> IdleGridData::CalculatePositions(Int3 gridPosition, Int2 objectSize) {
    List<Int3> cells;
    for (int x = 0; x < objectSize.x; ++x) {
        for (int z = 0; z < objectSize.y; ++z) cells.push_back(gridPosition + Int3(x, 0, z));
    }
    return cells;
}

bool IdleGridData::CanPlaceObjectsAt(Int3 gridPosition, Int2 objectSize) const {
    return std::ranges::none_of(CalculatePositions(gridPosition, objectSize),
                                [this](Int3 cell) { return placedObjects.contains(cell); });
}

void IdleGridData::AddObjectAt(Int3 gridPosition, Int2 objectSize, BuildingType buildingType, ThemeType themeType,
                               int buildingLevel, const std::string& buildingName) {
    const PlacementData record{CalculatePositions(gridPosition, objectSize), buildingType, themeType, buildingLevel,
                               buildingName};
    for (const Int3& cell : record.occupiedPositions) {
        if (placedObjects.contains(cell))
            Log::Info("Dictionary already contains this cell position ({}, {}, {})", cell.x, cell.y, cell.z);
        // Each cell gets its own copy of the whole record, so any one cell leads to the full
        // footprint. A cell already taken is logged and then overwritten.
        placedObjects[cell] = record;
    }
    DataManager::Instance().SavePlacementData(record);
}

void IdleGridData::RemoveObjectAt(Int3 gridPosition) {
    const auto found = placedObjects.find(gridPosition);
    if (found == placedObjects.end()) {
        Log::Info("No object found at grid position ({}, {}, {})", gridPosition.x, gridPosition.y, gridPosition.z);
        return;
    }
    // A copy, because the loop below erases the very entry that `found` points to while it is
    // still reading the cells.
    const PlacementData record = found->second;
    for (const Int3& cell : record.occupiedPositions) placedObjects.erase(cell);
    List<PlacementData>& saved = DataManager::Instance().PlacementData;
    const auto own = std::ranges::find_if(saved, [gridPosition](const PlacementData& building) {
        return !building.occupiedPositions.empty() && building.occupiedPositions[0] == gridPosition;
    });
    if (own != saved.end()) saved.erase(own);
    Log::Info("Object with ID {} removed from the grid.", int(record.BuildingType));
}

void IdleGridData::LoadDataFromDataManager() {
    for (const PlacementData& record : DataManager::Instance().PlacementData) {
        for (const Int3& cell : record.occupiedPositions) placedObjects.try_emplace(cell, record);
    }
}

std::optional<PlacementData> IdleGridData::LiftObjectAt(Int3 gridPosition) {
    const auto found = placedObjects.find(gridPosition);
    if (found == placedObjects.end()) return std::nullopt;
    const PlacementData record = found->second;
    for (const Int3& cell : record.occupiedPositions) placedObjects.erase(cell);
    return record;
}

void IdleGridData::DropObjectAt(Int3 gridPosition, Int2 objectSize, const PlacementData& lifted) {
    PlacementData record = lifted;
    record.occupiedPositions = CalculatePositions(gridPosition, objectSize);
    for (const Int3& cell : record.occupiedPositions) placedObjects[cell] = record;
    List<PlacementData>& saved = DataManager::Instance().PlacementData;
    // The name finds the record, since its saved cells are still those from before the move. Only
    // the cells are rewritten, so the level in the saved list stays as it is.
    if (::PlacementData* own =
            saved.Find([&](const PlacementData& b) { return b.BuildingName == lifted.BuildingName; })) {
        own->occupiedPositions = record.occupiedPositions;
    } else {
        saved.push_back(record);
    }
}
