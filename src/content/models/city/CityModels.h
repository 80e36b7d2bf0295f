#pragma once

#include <vector>

#include "content/kit/Shape.h"
#include "game/city/PlacementData.h"

// The city is laid out on cells 0.5 wide. A building's model stands on its origin, which is the low corner (least x and
// z) of its footprint, and covers footprint x 0.5 by footprint z 0.5 on the ground at y 0. Its levels are drawn
// cumulatively: level L shows the first L meshes together, so each mesh adds to those before it (a second floor, a
// chimney, a flag) and never repeats them.
//
// A square is 4 by 4 units, centred on its origin; its floor's top lies at y 0.25, its border pieces stand on its four
// edges. The new-area tile is a square of the same size with a gate. When it closes a full first city it stands at x 8,
// and its bridge spans the gap to the second city, from x 10 to 14 of the world: x 2 to 6 of its own space.

namespace models::city {

/// Cells covered along x and z.
engine::Int2 Footprint(BuildingType kind);
/// The highest level of a kind, which is also the number of its meshes.
int LevelCount(BuildingType kind);

/// The meshes of one kind in one city's theme, one a level.
std::vector<kit::Shape> BuildingLevels(BuildingType kind, ThemeType theme);

/// The pieces of a ground square.
struct SquareModel {
    kit::Shape floor;
    kit::Shape leftEdge, rightEdge, topEdge, bottomEdge;  ///< On the -x, +x, +z and -z sides.
    kit::Shape pillar;                                    ///< One of a pair at a corner, at the origin.
};
SquareModel Square(ThemeType theme);

/// The pieces of the tile that stands where the next square will come.
struct TileModel {
    kit::Shape floor;
    kit::Shape gate;                           ///< What a tap on the tile opens.
    kit::Shape lastGate, doorLeft, doorRight;  ///< The gate of a full first city, and its doors.
    kit::Shape bridge;                         ///< From x 2 to 6.
    kit::Shape umbraPart;                      ///< A piece of the next city, where the bridge lands.
    kit::Shape wall;                           ///< Where no gate stands.
    engine::Vec3 leftHinge, rightHinge;        ///< Where each door turns, in the gate's space, as they lie closed.
};
TileModel NewAreaTile(ThemeType theme);

/// The builder who wanders the city from his hut, on the road figures' skeleton (`BanditJoints`), about 1.2 high.
kit::Shape Builder();

}  // namespace models::city
