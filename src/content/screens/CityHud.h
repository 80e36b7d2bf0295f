#pragma once

#include "content/scenes/city/CityScene.h"

namespace screens {

/// The city's interface: balances, the way home, the build menu, and the panels of buildings, levels and news.
void AddCityHud(scenes::CityScene& s);

}  // namespace screens
