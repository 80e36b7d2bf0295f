#pragma once

#include "engine/Core.h"
#include "engine/storage/Archive.h"

enum class BuildingType { Headquarter, BuildersHut, GoldMine, Science, DiamondMine };

enum class ThemeType { NormalCity, UmbraCity };

/// The saved record of one building in the city.
struct PlacementData {
    engine::List<engine::Int3> occupiedPositions;  ///< The cells it covers, its origin first.
    ::BuildingType BuildingType = ::BuildingType::Headquarter;
    ::ThemeType ThemeType = ::ThemeType::NormalCity;
    int BuildingLevel = 0;
    std::string BuildingName;

    void Fields(engine::Archive& archive) {
        archive("occupiedPositions", occupiedPositions)("BuildingType", BuildingType)("ThemeType", ThemeType);
        archive("BuildingLevel", BuildingLevel)("BuildingName", BuildingName);
    }
    bool operator==(const PlacementData&) const = default;
};
