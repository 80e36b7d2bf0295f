/*
 * Joins a disc of water, a chequer of 32 by 32 tiles that fades into the water's colour, and nine
 * clouds near the rim into one shape.
 */
#include "content/models/world/ShowFloor.h"

#include "content/kit/Palette.h"
#include "content/models/world/Scenery.h"

using namespace engine;
using namespace kit;

namespace models {

Shape ShowFloor() {
    constexpr Color Spotlit = Color::Hex(0x93A9FF), Dim = Color::Hex(0x5A6BE0), Water = Color::Hex(0x3FB0F5);
    constexpr int Tiles = 16;  // From the middle to each edge.
    constexpr float Tile = 1.25f, Reach = Tile * Tiles, Horizon = 60;

    Shape floor = Disc(Horizon, Water, Water, 32).Move(0, -0.05f, 0);
    for (int z = -Tiles; z < Tiles; ++z) {
        for (int x = -Tiles; x < Tiles; ++x) {
            floor += Quad(Tile, Tile).Move((Vec3(x, 0, z) + Vec3(0.5f, 0, 0.5f)) * Tile).PaintBy([=](Vec3 at) {
                const Color tile = Lerp(Spotlit, Dim, SmoothStep(Length(at) / 7)).Lighter((x + z) % 2 ? 0.11f : 0);
                // Fades between 10 and 20 from the middle, so the tiles match the water by the
                // square's nearest edge and its outline does not show.
                return Lerp(tile, Water, SmoothStep(InverseLerp(Reach / 2, Reach, Length(at))));
            });
        }
    }
    Dice dice(5);
    // The clouds stand 7.5 apart, from x -30 to 30, at z 44 to 50.
    for (int i = -4; i <= 4; ++i) {
        const Shape cloud = Cloud(dice, palette::White, palette::Sky.Lighter(0.6f)).Scale(dice.Between(1.2f, 2));
        floor += cloud.Move(7.5f * float(i), 0, Horizon - dice.Between(10, 16)).Glowing();
    }
    return floor;
}

}  // namespace models
