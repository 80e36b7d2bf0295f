#pragma once

#include <string>

#include "engine/core/List.h"

namespace engine {

/// One entry of ISO 3166-1.
struct Country {
    std::string name;  ///< In English, and the everyday one where the standard's is formal.
    std::string alpha2, alpha3;
    int numeric = 0;
};

/// The table that is installed on the device, in no particular order. Empty, with a line in the log, without one.
const List<Country>& InstalledCountries();

}  // namespace engine
