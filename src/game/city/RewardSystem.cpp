/*
 * Turns a headquarters or hut level into placement rights by raising `Count` in the buildings'
 * database. Both level tables are searched for matching rows, whose grants go through
 * `AddBuildings`.
 */
#include "game/city/RewardSystem.h"

#include "game/city/ObjectsDatabaseSO.h"
#include "game/city/PlacementSystem.h"

void RewardSystem::LevelUpHeadquarter(int newHeadquarterLevel, ThemeType themeType) {
    for (const HeadquarterLevelBuildings& row : headquarterLevels) {
        // The search goes on after a match, so several rows for one level and theme add up.
        // Calling again for the same level grants everything again.
        if (row.Level != newHeadquarterLevel || row.themeType != themeType) continue;
        for (const BuildingAmount& grant : row.buildingsToAdd) AddBuildings(grant.buildingType, grant.amount);
    }
}

void RewardSystem::LevelUpBuildersHut(int newBuildersHutLevel) {
    for (const HeadquarterLevelBuildings& row : buildershutLevels) {
        if (row.Level != newBuildersHutLevel) continue;
        for (const BuildingAmount& grant : row.buildingsToAdd) AddBuildings(grant.buildingType, grant.amount);
    }
}

void RewardSystem::AddBuildings(BuildingType buildingType, int amount) {
    ObjectData* record = PlacementSystem::Instance && PlacementSystem::Instance->database
                             ? PlacementSystem::Instance->database->Find(buildingType)
                             : nullptr;
    if (!record) {
        engine::Log::Warning("Building type {} not found in the database.", int(buildingType));
        return;
    }
    // Changes the database's own record: a count of 2 with an amount of 3 becomes 5.
    record->Count += amount;
    engine::Log::Info("{} count increased by {}. New count: {}", record->Name, amount, record->Count);
}
