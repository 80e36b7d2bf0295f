/*
 * Models the hut as five shapes, one per level, each holding only what that level adds. The parts
 * are built from simple solids around the origin, then turned and moved into place, and
 * BuildersHutLevels finally shifts them onto the plot. The cabin constants are shared, so the
 * workshop's chimney and sign follow the cabin when its size changes. The other parts have fixed
 * positions and must be checked by hand against it and each other.
 */
#include "content/kit/Palette.h"
#include "content/models/city/CityBuildings.h"

using namespace engine;
using namespace kit;

// A builder's cabin, modelled about the middle of its 1 by 1 ground, its front to -z. Its top level puts up a crane
// arm, which is what a builder's yard is known by from across the town.

namespace models::city {
namespace {

constexpr Vec3 CabinSize{0.5f, 0.32f, 0.38f};
// The walls stand on the floor slab, so their top is at 0.04 + 0.32 = 0.36.
constexpr float CabinZ = 0.06f, CabinFloor = 0.04f, CabinTop = CabinFloor + CabinSize.y;
constexpr Color Hazard = palette::Action;

/// Walls of horizontal boards, a shade apart, standing on the origin.
Shape BoardedWalls(Vec3 size, Color wood) {
    constexpr int Boards = 4;
    const float board = size.y / Boards;
    Shape walls;
    for (int i = 0; i < Boards; ++i) {
        // Every second board is 0.004 further in on each side as well as darker, so the joints
        // show as real steps. The bottom board has the full size.
        const float inset = i % 2 ? 0.008f : 0;
        walls += Box({size.x - inset, board, size.z - inset})
                     .Move(0, board * (float(i) + 0.5f), 0)
                     .Paint(i % 2 ? wood.Darker(0.1f) : wood);
    }
    return walls;
}

// The foot of the handle is at the origin, so a turn swings the hammer about that point: the cabin
// leans it by 18 degrees, the workshop lays it flat with 90.
Shape Hammer(const CityLook& look) {
    return {
        Cylinder(0.012f, 0.18f, 0, 5).Move(0, 0.09f, 0).Paint(look.wood),
        Box({0.09f, 0.035f, 0.035f}).Move(0.015f, 0.18f, 0).Paint(look.metal),
    };
}

Shape Cabin(const CityLook& look) {
    // Lies 0.015 outside the front wall: 0.06 - 0.19 - 0.015 = -0.145. Door and window sit on this
    // plane so that they do not sink into the boards.
    const float front = CabinZ - CabinSize.z / 2 - 0.015f;
    // The order of the calls matters. The corner posts are moved sideways before Pair(), which
    // parts them, and the later move carries both. The side window is placed as if on a front wall
    // and then turned about the origin, so its x of -CabinZ ends up as its z on the side wall.
    return {
        Box({0.66f, CabinFloor, 0.56f}).Move(0, CabinFloor / 2, CabinZ - 0.04f).Paint(look.woodDark),
        BoardedWalls(CabinSize, look.wood).Move(0, CabinFloor, CabinZ),
        Box({0.04f, CabinSize.y, 0.04f})
            .Move(CabinSize.x / 2, 0, 0)
            .Pair()
            .Move(0, CabinFloor + CabinSize.y / 2, front + 0.01f)
            .Paint(look.woodDark),
        GableRoof(CabinSize.x + 0.04f, CabinSize.z, 0.24f * look.roofRise, look.roof).Move(0, CabinTop, CabinZ),
        CityDoor(look, 0.12f, 0.22f).Move(-0.1f, CabinFloor, front),
        CityWindow(look, 0.12f, 0.11f).Move(0.12f, 0.24f, front),
        CityWindow(look, 0.12f, 0.11f).Move(-CabinZ, 0.24f, -CabinSize.x / 2 - 0.015f).Turn(0, 90, 0),
        Hammer(look).Turn(0, 0, 18).Move(-0.22f, CabinFloor, front - 0.03f),
        Box({0.12f, 0.06f, 0.07f}).Move(0.2f, CabinFloor + 0.03f, front - 0.06f).Paint(palette::Bad),
    };
}

/// A log on a sawhorse, half cut.
Shape SawPit(const CityLook& look) {
    // Both rods slant past the middle, from -0.05 at the ground to 0.03 at the top, so the pair
    // crosses like an X just below the beam.
    const Shape legs = Rod({-0.05f, 0, 0}, {0.03f, 0.14f, 0}, 0.01f, 4).Pair();
    const Shape blade = Extrude({{0, 0}, {0.16f, 0.02f}, {0.16f, 0.06f}, {0, 0.07f}}, 0.006f).Paint(look.metal);
    // The log is 0.3 long and ends at z = -0.15. Its pale cut face is put at -0.151 so that the
    // two surfaces do not flicker in one plane. The sawhorse is complete before the closing turn
    // and move, which therefore treat it as one piece.
    return Shape{
        legs.Move(0, 0, -0.07f).Paint(look.woodDark),
        legs.Move(0, 0, 0.07f).Paint(look.woodDark),
        Box({0.03f, 0.025f, 0.2f}).Move(0, 0.14f, 0).Paint(look.woodDark),
        Cylinder(0.045f, 0.3f, 0, 8).Turn(90, 0, 0).Move(0, 0.19f, 0).Paint(look.wood.Lighter(0.15f)),
        Disc(0.04f, look.wall, look.wood, 8).Turn(-90, 0, 0).Move(0, 0.19f, -0.151f),
        blade.Turn(0, 0, 70).Move(0.02f, 0.19f, 0.06f),
        Box({0.025f, 0.05f, 0.015f}).Move(0.03f, 0.38f, 0.06f).Paint(look.woodDark),
    }
        .Turn(0, -25, 0)
        .Move(0.3f, 0, -0.28f);
}

/// A stack of planks and a barrel along the side, with a lamp on the corner.
Shape Timber(const CityLook& look) {
    const Shape plank = Box({0.06f, 0.025f, 0.4f}).Paint(look.wood.Lighter(0.2f));
    Shape stack;
    // Rows of 3, 2 and 1 planks. Each row shifts by 0.033, about half the spacing of 0.065, to
    // rest over the gaps below, and rises by 0.027 for planks 0.025 thick, which leaves a thin
    // line between rows.
    for (int row = 0; row < 3; ++row)
        stack += plank.Row(3 - row, {0.065f, 0, 0}).Move(0.033f * float(row), 0.0125f + 0.027f * float(row), 0);
    const Shape barrel =
        Lathe({{0, 0}, {0.05f, 0}, {0.06f, 0.06f}, {0.05f, 0.12f}, {0, 0.12f}}, 8).PaintFaces([&](Vec3 at) {
            return std::abs(at.y - 0.06f) < 0.04f ? look.wood : look.metal;
        });
    return {stack.Move(-0.44f, 0, 0.12f), barrel.Move(-0.38f, 0, -0.18f), LampPost(look, 0.3f).Move(-0.43f, 0, -0.42f)};
}

/// A chimney, a workbench and a sign with a gear over the door.
Shape Workshop(const CityLook& look) {
    const Shape gear = Extrude(StarOutline(0.07f, 8, 0.72f), 0.02f, 0.005f).Paint(palette::Gold) +
                       Cylinder(0.025f, 0.03f, 0, 6).Turn(90, 0, 0).Paint(look.woodDark);
    // The wall itself, without the 0.015 that the cabin adds for its door; the sign and the gear
    // bring their own distances.
    const float front = CabinZ - CabinSize.z / 2;
    // The chimney spans 0.04 to 0.34 above the wall top, and the two puffs of smoke get smaller as
    // they rise. The bench legs are 0.11 high and centred at 0.055, so they stand on the ground
    // and meet the underside of the top.
    return {
        Box({0.09f, 0.3f, 0.09f}).Move(0.14f, CabinTop + 0.19f, CabinZ + 0.08f).Paint(look.stone),
        Box({0.11f, 0.03f, 0.11f}).Move(0.14f, CabinTop + 0.34f, CabinZ + 0.08f).Paint(look.stone.Darker(0.15f)),
        Sphere(0.05f, 6).Move(0.16f, CabinTop + 0.43f, CabinZ + 0.1f).Paint(palette::White).Glowing(0.3f),
        Sphere(0.035f, 6).Move(0.2f, CabinTop + 0.52f, CabinZ + 0.14f).Paint(palette::White).Glowing(0.3f),
        Box({0.2f, 0.1f, 0.02f}).Move(0, CabinTop + 0.02f, front - 0.03f).Paint(look.woodDark),
        gear.Move(0, CabinTop + 0.02f, front - 0.05f),
        Box({0.22f, 0.02f, 0.1f}).Move(-0.36f, 0.12f, -0.32f).Paint(look.wood),
        Box({0.02f, 0.11f, 0.08f}).Move(0.09f, 0, 0).Pair().Move(-0.36f, 0.055f, -0.32f).Paint(look.woodDark),
        Hammer(look).Turn(0, 0, 90).Move(-0.3f, 0.14f, -0.32f),
    };
}

/// A yellow lattice mast on the back corner with an arm over the cabin, lifting a beam.
Shape Crane(const CityLook& look) {
    constexpr float Top = 1.25f, Reach = 0.62f;
    const Vec3 foot{-0.33f, 0, 0.33f};
    // Built upright on the origin with the arm along +x. The arm is Reach + 0.14 long and centred
    // at Reach / 2 - 0.07, so it runs from -0.14, behind the counterweight, to 0.62. Rope and beam
    // hang 0.05 short of the tip and must move together.
    Shape crane = {
        Box({0.14f, 0.05f, 0.14f}).Move(0, 0.025f, 0).Paint(look.stone),
        Box({0.08f, Top, 0.08f}).Move(0, Top / 2, 0).Paint(Hazard),
        Box({0.1f, 0.1f, 0.1f}).Move(0, Top + 0.05f, 0).Paint(Hazard.Darker(0.1f)),
        Box({0.07f, 0.07f, 0.07f}).Move(0.05f, Top - 0.1f, -0.06f).Paint(look.window).Glowing(look.shine),
        Box({Reach + 0.14f, 0.05f, 0.05f}).Move(Reach / 2 - 0.07f, Top + 0.12f, 0).Paint(Hazard),
        Box({0.1f, 0.09f, 0.09f}).Move(-0.11f, Top + 0.1f, 0).Paint(look.stone.Darker(0.2f)),
        Rod({0, Top + 0.3f, 0}, {Reach, Top + 0.14f, 0}, 0.006f, 3).Paint(palette::Ink),
        Rod({0, Top + 0.3f, 0}, {-0.11f, Top + 0.14f, 0}, 0.006f, 3).Paint(palette::Ink),
        Cone(0.03f, 0.2f, 4).Move(0, Top + 0.12f, 0).Paint(Hazard),
        Rod({Reach - 0.05f, Top + 0.1f, 0}, {Reach - 0.05f, 0.78f, 0}, 0.005f, 3).Paint(palette::Ink),
        Box({0.36f, 0.04f, 0.06f}).Turn(0, 50, 0).Move(Reach - 0.05f, 0.75f, 0).Paint(look.wood.Lighter(0.2f)),
    };
    // Cross braces up the mast, on the two sides that face the town.
    for (int step = 0; step < 4; ++step) {
        // Braces are 0.24 high in steps of 0.27; the last ends at 0.93 + 0.24 = 1.17, below the
        // mast's top at 1.25.
        const float y = 0.12f + 0.27f * float(step);
        // At 0.045 the rods lie just outside the mast, whose half width is 0.04; any closer and
        // they would start to vanish in it.
        crane += Rod({-0.045f, y, -0.045f}, {0.045f, y + 0.24f, -0.045f}, 0.008f, 3).Paint(Hazard.Darker(0.25f));
        crane += Rod({-0.045f, y, 0.045f}, {-0.045f, y + 0.24f, -0.045f}, 0.008f, 3).Paint(Hazard.Darker(0.25f));
    }
    // Turned first, while the mast is still on the origin, so that it spins in place and the arm
    // swings over the cabin. After the move, the same turn would carry the mast off its corner.
    return crane.Turn(0, 45, 0).Move(foot);
}

}  // namespace

std::vector<Shape> BuildersHutLevels(const CityLook& look) {
    // The parts are modelled around zero, but the plot runs from 0 to 1, so the crane's foot at
    // -0.33 ends at 0.17.
    const Vec3 middle{0.5f, 0, 0.5f};
    return {Cabin(look).Move(middle), SawPit(look).Move(middle), Timber(look).Move(middle), Workshop(look).Move(middle),
            Crane(look).Move(middle)};
}

}  // namespace models::city
