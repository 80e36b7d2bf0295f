/*
 * Answers, for each kind of building, how much ground it covers, how many levels it has and which
 * meshes draw them, passing the theme's palette on to that kind's own builder.
 */
#include "content/models/city/CityModels.h"

#include "content/models/city/CityBuildings.h"

namespace models::city {

engine::Int2 Footprint(BuildingType kind) {
    switch (kind) {
        case BuildingType::Headquarter: return {4, 4};
        case BuildingType::BuildersHut: return {2, 2};
        case BuildingType::GoldMine:
        case BuildingType::Science:
        case BuildingType::DiamondMine: return {3, 3};
    }
    return {1, 1};
}

// Has to match the number of meshes that each builder returns.
int LevelCount(BuildingType /*kind*/) {
    return 5;
}

std::vector<kit::Shape> BuildingLevels(BuildingType kind, ThemeType theme) {
    const CityLook& look = LookOf(theme);
    switch (kind) {
        case BuildingType::Headquarter: return HeadquarterLevels(look);
        case BuildingType::BuildersHut: return BuildersHutLevels(look);
        case BuildingType::GoldMine: return GoldMineLevels(look);
        case BuildingType::Science: return ScienceLevels(look);
        case BuildingType::DiamondMine: return DiamondMineLevels(look);
    }
    // A value outside the listed kinds yields no meshes.
    return {};
}

}  // namespace models::city
