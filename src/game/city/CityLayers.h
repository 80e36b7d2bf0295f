#pragma once

/// The city's own layers, which nothing of the runner uses.
namespace CityLayers {

inline constexpr int Floor = 29;  ///< The squares' floors, on which the map ray lands.
inline constexpr int Edge = 30;   ///< The squares' borders, which stop the map ray while a building is placed.

}  // namespace CityLayers
