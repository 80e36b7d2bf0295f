#pragma once

#include "engine/scene/SceneObject.h"
#include "game/city/PlacementData.h"

namespace templates {

/// The city view stands this far from the point it looks at, looking down at 45 degrees from the south-west. The view
/// is without perspective, so the distance changes nothing on the screen but where the ground starts: this far, the
/// view zoomed out in a tall window still has the meadow at its bottom edge, in front of its near plane.
inline constexpr engine::Vec3 CityViewOffset{-12, 17, -12};
inline constexpr engine::Vec3 CityViewAngles{45, 45, 0};
/// Where a building stands on a square: the top of its floor.
inline constexpr float FloorTop = 0.25f;

/// A building of one kind in one city's look. Its name is the pool's key and the stem of the names of those placed.
engine::SceneObject& CityBuilding(BuildingType kind, ThemeType theme);
/// One square of ground, 4 units wide; its name holds "SingleSquare", which the pools keep.
engine::SceneObject& CitySquare(ThemeType theme);
/// The tile where the next square comes.
engine::SceneObject& CityNewAreaTile(ThemeType theme);
/// The builder that each hut sends out: he waves, then wanders the city's ground.
engine::SceneObject& CityWorker();

}  // namespace templates
