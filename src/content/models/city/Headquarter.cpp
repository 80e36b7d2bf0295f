/*
 * Builds the five meshes of the headquarter, one a level. Each part is modelled about the hall's
 * middle and moved to the building's ground only at the end. The parts share the size constants
 * below, because later levels rest on earlier ones: flags on the wings' ridges, the spire on the
 * clock tower's roof. A change to one part's height or roof therefore has to be followed in the
 * parts that stand on it.
 */
#include "content/kit/Palette.h"
#include "content/models/city/CityBuildings.h"

using namespace engine;
using namespace kit;

// The town hall, modelled about the middle of its 2 by 2 ground, its front to -z. Its clock tower stands from the
// second level, so that the first building anyone puts up already looks like the heart of the town.

namespace models::city {
namespace {

// The wall top comes to 0.1 + 0.62 = 0.72, the height from which the roof and the clock tower are
// placed.
constexpr Vec3 HallSize{1.2f, 0.62f, 0.8f};
constexpr float HallFloor = 0.1f, HallTop = HallFloor + HallSize.y;
constexpr float TowerZ = 0.12f, TowerWidth = 0.36f, TowerTop = 1.62f, TowerRoof = 0.42f;

// Faces -z about its own centre. Disc, dial and hands each lie a little further forward, so that
// none hides the next. The hands reach just past the centre, where they cross.
Shape ClockFace(const CityLook& look) {
    const Shape hand = Box({0.012f, 0.07f, 0.01f}).Move(0, 0.03f, 0).Paint(palette::Ink);
    return {
        Cylinder(0.12f, 0.03f, 0, 12).Turn(90, 0, 0).Paint(palette::Gold),
        Cylinder(0.1f, 0.03f, 0, 12).Turn(90, 0, 0).Move(0, 0, -0.01f).Paint(palette::White).Glowing(look.shine * 0.5f),
        hand.Move(0, 0, -0.03f),
        hand.Scale(1, 0.7f, 1).Turn(0, 0, -100).Move(0, 0, -0.03f),
    };
}

Shape Hall(const CityLook& look) {
    // Half a window's 0.03 depth outside the wall, so that its back touches the plaster: the front
    // at z -0.415, the side at x -0.615.
    const float front = -HallSize.z / 2 - 0.015f, side = -HallSize.x / 2 - 0.015f;
    Shape hall = {
        Box({1.5f, HallFloor, 1.3f}, 0.03f).Move(0, HallFloor / 2, -0.05f).Paint(look.cobble),
        Box({0.42f, 0.05f, 0.18f}).Move(0, HallFloor + 0.025f, front - 0.1f).Paint(look.cobble.Darker(0.08f)),
        Box(HallSize, 0.04f).Move(0, HallFloor + HallSize.y / 2, 0).Paint(look.wall),
        Box({HallSize.x + 0.03f, 0.12f, HallSize.z + 0.03f}).Move(0, HallFloor + 0.06f, 0).Paint(look.wallShade),
        Box({HallSize.x + 0.08f, 0.06f, HallSize.z + 0.08f}).Move(0, HallTop, 0).Paint(look.trim),
        GableRoof(HallSize.z, HallSize.x, 0.42f * look.roofRise, look.roof).Turn(0, 90, 0).Move(0, HallTop + 0.03f, 0),
        CityDoor(look, 0.24f, 0.36f).Move(0, HallFloor, front),
        ClockFace(look).Scale(0.8f).Move(0, HallTop + 0.17f, -HallSize.z / 2 - 0.08f),
    };
    for (const float x : {-0.38f, 0.38f}) hall += CityWindow(look, 0.16f, 0.22f).Move(x, 0.46f, front);
    // The quarter turn carries these from the front to the -x wall. They show only until the third
    // level, whose wing covers them.
    for (const float z : {-0.17f, 0.17f}) hall += CityWindow(look, 0.16f, 0.22f).Move(z, 0.46f, side).Turn(0, 90, 0);
    return hall;
}

Shape ClockTower(const CityLook& look) {
    // Starts at 0.82, inside the hall's roof, so the tower's foot stays hidden and no gap shows
    // between them.
    const float bottom = HallTop + 0.1f, height = TowerTop - bottom;
    Shape tower = {
        Box({TowerWidth, height, TowerWidth}, 0.03f).Move(0, bottom + height / 2, 0).Paint(look.wall),
        Box({TowerWidth + 0.05f, 0.05f, TowerWidth + 0.05f}).Move(0, TowerTop - 0.3f, 0).Paint(look.trim),
        Box({TowerWidth + 0.08f, 0.06f, TowerWidth + 0.08f}, 0.02f).Move(0, TowerTop, 0).Paint(look.trim),
        PointedRoof(TowerWidth + 0.1f, TowerRoof * look.roofRise, look.roofOther).Move(0, TowerTop + 0.03f, 0),
    };
    const Shape face = ClockFace(look).Move(0, TowerTop - 0.15f, -TowerWidth / 2 - 0.02f);
    // One face to the front and one to the -x side. The turn is about the tower's own axis, which
    // is why the shift to `TowerZ` waits until the whole tower is built.
    tower += face + face.Turn(0, 90, 0);
    // A belfry's openings under the clock.
    const Shape opening = Box({0.1f, 0.16f, 0.02f}).Paint(look.woodDark).Glowing(look.shine * 0.4f);
    tower += opening.Move(0, TowerTop - 0.48f, -TowerWidth / 2 - 0.005f);
    tower += opening.Move(0, TowerTop - 0.48f, -TowerWidth / 2 - 0.005f).Turn(0, 90, 0);
    return tower.Move(0, 0, TowerZ);
}

constexpr Vec3 WingSize{0.34f, 0.44f, 0.66f};
// The 0.02 sinks each wing into the hall's wall, so no seam opens: the wing's inner side lies at
// 0.58, the wall at 0.6.
constexpr float WingX = HallSize.x / 2 + WingSize.x / 2 - 0.02f, WingRoof = 0.26f;

/// A lower hall on either side, under the other colour of tiles.
Shape Wings(const CityLook& look) {
    constexpr Vec3 Size = WingSize;
    constexpr float X = WingX;
    Shape wing = {
        Box({Size.x + 0.08f, HallFloor, Size.z + 0.1f}, 0.03f).Move(0, HallFloor / 2, 0).Paint(look.cobble),
        Box(Size, 0.03f).Move(0, HallFloor + Size.y / 2, 0).Paint(look.wall),
        Box({Size.x + 0.03f, 0.1f, Size.z + 0.03f}, 0.02f).Move(0, HallFloor + 0.05f, 0).Paint(look.wallShade),
        GableRoof(Size.z, Size.x, WingRoof * look.roofRise, look.roofOther)
            .Turn(0, 90, 0)
            .Move(0, HallFloor + Size.y, 0),
        CityWindow(look, 0.14f, 0.2f).Move(0, 0.33f, -Size.z / 2 - 0.015f),
    };
    // Only the -x wing has windows on its outer wall, two of them, at z 0.15 and -0.15.
    const Shape left = wing + CityWindow(look, 0.13f, 0.18f)
                                  .Move(0, 0.33f, -Size.x / 2 - 0.015f)
                                  .Turn(0, 90, 0)
                                  .Move(0, 0, 0.15f)
                                  .Row(2, {0, 0, -0.3f});
    return left.Move(-X, 0, 0) + wing.Move(X, 0, 0);
}

/// Columns before the door, under a pediment, lamps before them and a flag on either wing.
Shape Portico(const CityLook& look) {
    constexpr float Front = -HallSize.z / 2 - 0.2f, Height = 0.5f;
    // Stands on the hall's plinth, which reaches forward to z -0.7, while the columns are at -0.6.
    const Shape column = Cylinder(0.035f, Height, 0, 8).Move(0, HallFloor + Height / 2, 0).Paint(look.trim) +
                         Box({0.09f, 0.03f, 0.09f}).Move(0, HallFloor + 0.015f, 0).Paint(look.stone);
    Shape portico = {
        Box({0.9f, 0.04f, 0.36f}).Move(0, HallFloor + Height + 0.02f, Front + 0.1f).Paint(look.trim),
        Extrude({{-0.5f, 0}, {0.5f, 0}, {0, 0.2f}}, 0.3f, 0.02f)
            .Move(0, HallFloor + Height + 0.04f, Front + 0.12f)
            .Paint(look.wall),
        Twinkle(0.06f, palette::Gold).Move(0, HallFloor + Height + 0.11f, Front - 0.04f),
        Box({0.7f, 0.04f, 0.14f}).Move(0, 0.02f, Front - 0.22f).Paint(look.cobble.Darker(0.05f)),
    };
    for (const float x : {-0.36f, -0.12f, 0.12f, 0.36f}) portico += column.Move(x, 0, Front);
    // Repeats the sum by which the wings place their roofs: 0.1 + 0.44 + 0.26 = 0.8 by day, and
    // about 0.88 at dusk with its steeper roofs. The poles sink 0.02 into the tiles.
    const float ridge = HallFloor + WingSize.y + WingRoof * look.roofRise;
    for (const float x : {-WingX, WingX}) portico += FlagPole(look, 0.45f, look.flag).Move(x, ridge - 0.02f, -0.2f);
    for (const float x : {-0.5f, 0.5f}) portico += LampPost(look, 0.3f).Move(x, 0, -0.86f);
    return portico;
}

/// Round towers on the corners that the town sees to either side, under gold domes, and a spire on the clock tower.
Shape Crown(const CityLook& look) {
    // The finial's 1.29 is the top of the dome: it starts at 1.08 and rises 0.15 x 1.4 = 0.21.
    const Shape turret = {
        Cylinder(0.15f, 1.05f, 0, 10).Move(0, 0.525f, 0).Paint(look.wall),
        Cylinder(0.17f, 0.06f, 0, 10).Move(0, 1.05f, 0).Paint(look.trim),
        Cylinder(0.135f, 0.12f, 0, 10).Move(0, 0.2f, 0).Paint(look.wallShade),
        Box({0.06f, 0.14f, 0.02f}).Move(0, 0.78f, -0.15f).Paint(look.window).Glowing(look.shine),
        Dome(0.15f, 10).Scale(1, 1.4f, 1).Move(0, 1.08f, 0).Paint(palette::Gold).Glowing(0.1f),
        Finial(look, 0.045f).Move(0, 1.29f, 0),
    };
    // At 0.8 from the middle, the trim's radius of 0.17 reaches 0.97, just inside the ground's
    // edge at 1.
    Shape crown = turret.Move(-0.8f, 0, 0.8f) + turret.Move(0.8f, 0, -0.8f);
    // The peak of the clock tower's roof, by the same sum that placed it: 2.07 by day, about 2.2
    // at dusk. The rod starts 0.05 below it, and the finial sits 0.01 into the rod's end.
    const float tip = TowerTop + 0.03f + TowerRoof * look.roofRise;
    crown += Cylinder(0.018f, 0.3f, 0, 5).Move(0, tip + 0.1f, TowerZ).Paint(palette::Gold);
    crown += Finial(look, 0.07f).Move(0, tip + 0.24f, TowerZ);
    // Garlands of gold along the hall's eaves.
    crown +=
        Box({HallSize.x + 0.1f, 0.03f, 0.03f}).Move(0, HallTop - 0.06f, -HallSize.z / 2 - 0.03f).Paint(palette::Gold);
    return crown;
}

}  // namespace

std::vector<Shape> HeadquarterLevels(const CityLook& look) {
    // Half of four cells of 0.5 along x and z, which brings the low corner of the ground to the
    // origin.
    const Vec3 middle{1, 0, 1};
    // The order is the order of levels, and as levels are drawn together, each part has to fit
    // with all those before it.
    return {
        Hall(look).Move(middle),    ClockTower(look).Move(middle), Wings(look).Move(middle),
        Portico(look).Move(middle), Crown(look).Move(middle),
    };
}

}  // namespace models::city
