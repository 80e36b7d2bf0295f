/*
 * Builds the small road props: a powder keg, a speed strip's rim, a shard and its rock, a bullet
 * gate and a shield. Each function returns a fresh shape and shares no state. Matching parts, such
 * as hoop and glass or posts and field, come from separate functions and fit because both read the
 * same header constants.
 */
#include "content/models/obstacles/RoadProps.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Steel = Color::Hex(0x56608F);

// Stands a shape that lies in the ground plane on its edge: what faced up now faces -z, towards
// the viewer.
Shape Upright(const Shape& flat) {
    return flat.Turn(-90, 0, 0);
}

}  // namespace

Shape PowderKeg() {
    constexpr float R = KegRadius, H = KegHeight;
    // Pairs of radius and height, from the axis at the bottom, up the side, over the rim and down
    // to a lid sunk by 0.05.
    const Outline profile{{0, 0},        {0.8f * R, 0}, {R, 0.27f * H},        {R, 0.73f * H},
                          {0.8f * R, H}, {0.7f * R, H}, {0.7f * R, H - 0.05f}, {0, H - 0.05f}};
    const auto colorAt = [](Vec3 p) {
        // The lid lies at H - 0.05, so the limit is 0.001 lower to catch it despite rounding. This
        // test comes first, or the lid would take the colour of the side.
        if (p.y > H - 0.051f) return palette::Bad.Darker(0.3f);
        return std::abs(p.y / H - 0.5f) < 0.23f ? Color::Hex(0xD81E35) : Color::Hex(0xFF4550);
    };
    const Path fuse = Curve({{0, H - 0.05f, 0}, {-0.03f, H + 0.16f, 0}, {0.06f, H + 0.3f, 0}, KegFuseTip}, 2);
    return {Lathe(profile, 14).PaintFaces(colorAt),
            Torus(0.95f * R, 0.04f, 14, 4).Move(0, 0.2f * H, 0).Row(2, {0, 0.6f * H, 0}).Paint(palette::Ink),
            Cylinder(0.1f, 0.1f, 0, 8).Move(0, H, 0).Paint(palette::Ink),
            Tube(fuse, 0.035f, 0.03f, 5).Paint(Color::Hex(0xF5D69B))};
}

Shape StripFrame(float width, float length) {
    constexpr int Lamps = 7;
    // The extra 0.14 carries the rails over the outer halves of the end bars, which are centred on
    // z = 0 and z = length.
    const Shape rail = Box({0.14f, 0.12f, length + 0.14f}, 0.05f).Move(width / 2, 0.04f, length / 2);
    const Shape lamp = Dome(0.085f, 6).Move(width / 2, 0.09f, 0).Paint(palette::Gold).Glowing();
    return {rail.Pair(), Box({width, 0.07f, 0.14f}).Move(0, 0.03f, 0).Row(2, {0, 0, length}),
            lamp.Row(Lamps, {0, 0, length / (Lamps - 1)}).Pair()};
}

Shape Shard() {
    return Crystal(0.19f, ShardHeight, 5).Gradient(Color::Hex(0x1F8CFF), Color::Hex(0xB8FFFA)).Glowing(0.4f);
}

Shape ShardRock() {
    const Shape stone = Sphere(0.24f, 5).Scale(1, 0.75f, 1).Move(0.52f, 0.06f, 0);
    return (Dome(0.6f, 7).Scale(1, 0.42f, 1) + stone.Around(5))
        .Faceted()
        .Gradient(Steel.Darker(0.2f), Steel.Lighter(0.3f));
}

Shape LensFrame(Color color) {
    const Shape stud = Sphere(0.075f, 6).Move(LensRadius, 0, -0.08f).Paint(palette::White).Glowing();
    const Shape hoop = Upright(Torus(LensRadius, 0.11f, 20)).Gradient(color.Darker(0.15f), color.Lighter(0.25f));
    const Shape foot = Box({0.34f, 0.42f, 0.46f}, 0.09f).Move(0.62f, 0.2f, 0).Paint(palette::Ink.Lighter(0.15f));
    // The studs are spread round the hoop's centre while that is still the origin, and then
    // lifted. The hoop reaches 0.8 + 0.11 = 0.91 below LensY, so it clears the road by 0.01.
    return (hoop.Glowing(0.3f) + stud.Around(8, axis::Forward)).Move(0, LensY, 0) + foot.Pair();
}

Shape LensGlass(Color color) {
    return Upright(Disc(LensRadius, color.Lighter(0.5f).WithAlpha(0.35f), color.WithAlpha(0.85f), 20))
        .Move(0, LensY, 0);
}

Shape FanArrow(Color color) {
    const Outline arrow{{-0.06f, 0.4f}, {0.06f, 0.4f},  {0.06f, 2.5f}, {0.19f, 2.5f},
                        {0, 3.1f},      {-0.19f, 2.5f}, {-0.06f, 2.5f}};
    // The gradient follows the turn, since by then the arrow runs along z, the axis on which it
    // fades.
    return Extrude(arrow, 0.01f).Turn(90, 0, 0).Move(0, 0.03f, 0).Gradient(color.WithAlpha(0.2f), color, axis::Forward);
}

Shape ShieldPosts() {
    const auto hazard = [](Vec3 p) { return int(p.y / 0.22f) % 2 ? palette::Ink : palette::Gold; };
    Outline profile{{0, 0}};
    // The rings are 0.22 apart to match the step in hazard, so each stripe has its own faces: 0 to
    // 0.22 is gold, 0.22 to 0.44 ink. The tube ends open at 1.32, inside the ball on top.
    for (int band = 0; band <= 6; ++band) profile.push_back({0.11f, 0.22f * float(band)});
    const Shape post{Lathe(profile, 8).PaintFaces(hazard),
                     Box({0.34f, 0.16f, 0.5f}, 0.05f).Move(0, 0.08f, 0).Paint(Steel),
                     Sphere(0.16f, 8).Move(0, ShieldHeight + 0.1f, 0).Paint(palette::Bad).Glowing(0.7f)};
    return post.Move(ShieldWidth / 2, 0, 0).Pair();
}

Shape ShieldField() {
    // Hexagons of radius Cell sit Cell times the root of 3 apart in a row, with rows 1.5 Cell
    // apart.
    constexpr float Cell = 0.2f, Across = Cell * 1.732f;
    const Shape cell = Upright(Disc(Cell * 0.93f, palette::Bad.WithAlpha(0.5f), palette::Bad.Lighter(0.25f), 6));
    Shape field = Upright(Quad(ShieldWidth, ShieldHeight - 0.1f))
                      .Move(0, ShieldHeight / 2, 0.01f)
                      .Paint(palette::Ink.WithAlpha(0.45f));
    for (int row = 0; row < 4; ++row) {
        // Rows of 4 and 5 are each centred on x = 0, which shifts neighbouring rows by half a
        // cell, so that the hexagons interlock.
        const int count = 4 + row % 2;
        field +=
            cell.Row(count, {Across, 0, 0}).Move(-Across * float(count - 1) / 2, 0.21f + 1.5f * Cell * float(row), 0);
    }
    return field;
}

}  // namespace models
