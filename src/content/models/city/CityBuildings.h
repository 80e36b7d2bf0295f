#pragma once

#include <vector>

#include "content/models/city/CityLook.h"

// Each kind of building, one mesh a level, standing on its origin at the low corner of its ground (see CityModels.h).

namespace models::city {

std::vector<kit::Shape> HeadquarterLevels(const CityLook& look);
std::vector<kit::Shape> BuildersHutLevels(const CityLook& look);
std::vector<kit::Shape> GoldMineLevels(const CityLook& look);
std::vector<kit::Shape> ScienceLevels(const CityLook& look);
std::vector<kit::Shape> DiamondMineLevels(const CityLook& look);

}  // namespace models::city
