/*
 * Makes the sea theme: Stretch builds a numbered piece of water with three islands, boats and
 * sometimes a balloon, and Horizon the mountains behind. All of it is modelled with the water at y
 * 0 and lowered to SeaY in one last move. Island puts its land through Coast and then adds the
 * landmark, palms, rock and parasol, which keep their shape. The dice are seeded from the index,
 * so a stretch comes out the same each time, and the order of the rolls matters.
 */
#include "content/kit/Palette.h"
#include "content/models/world/Scenery.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr float SeaY = -4;
constexpr Color Sand = Color::Hex(0xFFE9AE), Grass = Color::Hex(0x7FDB6A), Leaf = Color::Hex(0x2FB56B);
constexpr Color Bark = Color::Hex(0xB98452), Stone = Color::Hex(0xA9B4CF), Foam = Color::Hex(0xF2FDFF);

/// Pushes a round shape in and out, so that no two coasts are alike. Equal phases give coasts that nest.
Shape Coast(const Shape& round, float phase) {
    return round.Warp([=](Vec3 at) {
        // The multiples of the angle below must be whole, as atan2 jumps from pi to -pi and the
        // coast would tear there.
        const float angle = std::atan2(at.x, at.z);
        // Stays between 0.8 and 1.2 and depends on direction alone, so rings warped together never
        // cross.
        const float reach = 1 + 0.12f * std::sin(2 * angle + phase) + 0.08f * std::sin(3 * angle - 2 * phase);
        return Vec3(at.x * reach, at.y, at.z * reach * 1.25f);
    });
}

Shape Palm(Dice& dice) {
    const Vec3 top(0.55f, dice.Between(2.1f, 2.9f), 0);
    // Flattened while it is upright, then laid along z, where the next warp expects its length.
    const Shape blade = Lathe({{0, 0}, {0.3f, 0.45f}, {0.27f, 1}, {0, 1.6f}}, 4, 80).Scale(1, 1, 0.2f).Turn(90, 0, 0);
    // Arches the frond: it rises to about 0.19 at z 0.6 and droops to -0.37 at its tip, z 1.6.
    const Shape frond = blade.Warp([](Vec3 at) { return at + axis::Up * (0.65f * at.z - 0.55f * at.z * at.z); });
    const Shape palm = {
        Tube({{0, -0.3f, 0}, {0.12f, top.y * 0.5f, 0}, top}, 0.17f, 0.1f, 5).Paint(Bark),
        frond.Gradient(Leaf, Grass, axis::Forward).Around(6).Move(top),
    };
    // The trunk leans along x, so this turn also picks the direction of the lean.
    return palm.Turn(0, dice.Between(0, 360), 0);
}

Shape Rock(Dice& dice, float size) {
    return Sphere(size, 5)
        .Scale(1, dice.Between(0.8f, 1.4f), 1)
        .Turn(15, dice.Between(0, 360), 10)
        .Faceted()
        .Gradient(Stone.Darker(0.15f), Stone.Lighter(0.35f));
}

Shape Lighthouse(Color band) {
    const Outline tower = {{0.75f, 0}, {0.68f, 1}, {0.61f, 2}, {0.54f, 3}, {0.47f, 4}};
    // The outline has a point at each whole height, so the bands meet its rings: white from 0 to
    // 1, coloured from 1 to 2.
    return {
        Lathe(tower, 10).PaintFaces([=](Vec3 at) { return FloorToInt(at.y) % 2 ? band : palette::White; }),
        Cylinder(0.75f, 0.15f, 0, 10).Move(0, 4.05f, 0),
        Cylinder(0.38f, 0.6f, 0, 8).Move(0, 4.4f, 0).Paint(Color::Hex(0xFFF2A8)).Glowing(),
        Cone(0.62f, 0.65f, 10).Move(0, 4.7f, 0).Paint(band),
    };
}

Shape Hut(Color wall) {
    return {
        Cylinder(0.8f, 1.1f, 0, 8).Move(0, 0.45f, 0).Paint(wall.Lighter(0.5f)),
        Cone(1.25f, 1, 8).Move(0, 0.95f, 0).Faceted().Gradient(Color::Hex(0xE5A954), Color::Hex(0xFFD98A)),
        Box({0.4f, 0.75f, 0.1f}).Move(0, 0.35f, -0.76f).Paint(Bark.Darker(0.3f)),
    };
}

Shape Parasol(Color color) {
    return (Gores(Cone(0.75f, 0.32f, 8), 8, color).Move(0, 1, 0) + Rod({}, axis::Up, 0.035f, 3)).Turn(-10, 0, 8);
}

Shape Sailboat(Color color) {
    return {
        Dome(1, 10).Scale(0.5f, -0.55f, 1.3f).Move(0, 0.35f, 0).Paint(color),
        Disc(1, Sand, Sand, 10).Scale(0.5f, 1, 1.3f).Move(0, 0.35f, 0),
        Extrude({{0.05f, 0.55f}, {1.15f, 0.55f}, {0.05f, 2.5f}}, 0.04f).Turn(0, 90, 0).Glowing(0.5f),
        Extrude({{-0.08f, 0.55f}, {-0.95f, 0.55f}, {-0.08f, 2.1f}}, 0.04f)
            .Turn(0, 90, 0)
            .Paint(color.Lighter(0.3f))
            .Glowing(0.5f),
        Disc(1, Foam, Foam, 10).Scale(0.6f, 1, 1.5f).Move(0, 0.06f, -0.1f).Glowing(),
    };
}

/// `landmark` stands on the hill.
Shape Island(const SceneryColors& colors, Dice& dice, float radius, const Shape& landmark) {
    const float hill = radius * 0.3f;
    // The flat discs lie at 0.03 and 0.08 so that the foam covers the shallows. The hill starts at
    // 0.3, slightly under the sand there, which hides the seam.
    const Shape land = {
        Disc(radius * 1.9f, colors.accent.Lighter(0.25f), colors.ground, 18).Move(0, 0.03f, 0).Glowing(),
        Disc(radius * 1.09f, Foam, Foam, 18).Move(0, 0.08f, 0).Glowing(),
        Lathe({{radius, 0}, {radius * 0.88f, 0.3f}, {0, 0.5f}}, 18, 80).Paint(Sand),
        Lathe({{radius * 0.68f, 0.3f},
               {radius * 0.6f, 0.3f + hill * 0.6f},
               {radius * 0.38f, 0.3f + hill * 0.95f},
               {0, 0.3f + hill}},
              18, 80)
            .Gradient(Leaf, Grass),
    };
    // The hill's top is at hill + 0.3, so the landmark is sunk by 0.1. An empty landmark adds
    // nothing.
    Shape island = Coast(land, dice.Between(0, 6)) + landmark.Move(0, hill + 0.2f, 0);
    const int palms = RoundToInt(radius);
    for (int i = 0; i < palms; ++i) {
        // Each palm has its own slice and strays over 0.6 of it at most: a radius of 3.7 gives 4
        // palms, at least 36 degrees apart.
        const float turn = 360 * (float(i) + dice.Between(0, 0.6f)) / float(palms);
        island += Palm(dice).Move(radius * 0.52f, 0.2f + hill * 0.6f, 0).Turn(0, turn, 0);
    }
    island += Rock(dice, 0.55f).Move(radius, 0.1f, 0).Turn(0, dice.Between(0, 360), 0);
    return island + Parasol(dice.Among(colors.walls)).Move(0, 0.25f, -radius);
}

Shape Ripples(const SceneryColors& colors, Dice& dice) {
    const Shape ripple = Disc(1, {}, {}, 6).Scale(1, 1, 0.16f).Paint(colors.ground.Lighter(0.42f)).Glowing();
    Shape ripples;
    for (int i = 0; i < 70; ++i) {
        // The height lies between the shallows and the foam of Island, so ripples show on the one
        // and vanish under the other.
        const Vec3 at{dice.Between(-22, 22), 0.055f, dice.Between(0, StretchLength)};
        const float size = dice.Between(0.35f, 0.8f);
        ripples += (ripple + ripple.Scale(0.6f).Move(0.9f, 0, -0.6f)).Scale(size).Move(at);
    }
    return ripples;
}

Shape Stretch(const SceneryColors& colors, int index) {
    Dice dice(11 + index);
    const Color paint = colors.walls[size_t(index) % colors.walls.size()];
    const float side = index % 2 ? -1 : 1;
    // Even stretches get a hut, 1, 5, 9 a lighthouse, and 3, 7, 11 a rock.
    const Shape landmark = index % 4 == 1 ? Lighthouse(colors.walls[0]) : index % 2 ? Rock(dice, 1.3f) : Hut(paint);
    // The braces evaluate from left to right, which keeps the rolls of these pieces in a fixed
    // order.
    const Shape sea = {
        Ripples(colors, dice),
        Island(colors, dice, 3.7f, landmark).Move(side * 9 - 0.5f, 0, 9),
        Island(colors, dice, 2.4f, {}).Move(-side * 7.5f - 0.5f, 0, 19),
        Island(colors, dice, 4.2f, Rock(dice, 1.8f)).Move(-side * 19, 0, 5),
        Sailboat(paint).Turn(0, side * 55, 0).Move(side * 7.5f - 0.5f, 0, 24),
        Sailboat(dice.Among(colors.walls)).Turn(0, -side * 70, 0).Move(side * 16, 0, 21),
        index % 2 ? Shape{} : Balloon(paint).Move(index ? 9.0f : -10.0f, 8.5f, 14),
    };
    return sea.Move(0, SeaY, 0);
}

Shape Horizon(const SceneryColors& colors) {
    const Color far = Lerp(colors.haze, colors.ground, 0.42f);
    // One unit wide from the middle and one high, so each scale below reads as half width, height
    // and half depth.
    const Shape peak =
        Lathe({{1, 0}, {0.6f, 0.42f}, {0.28f, 0.88f}, {0.12f, 0.98f}, {0, 1}}, 10, 80).Gradient(colors.haze, far);
    // The feet leave the middle open, from x -3 to 10, where the road leads.
    const Shape peaks = {
        peak.Scale(15, 13, 3).Move(-24, 0, 0), peak.Scale(10, 8, 3).Move(-13, 0, -4),
        peak.Scale(14, 10, 3).Move(29, 0, 0),  peak.Scale(8, 6.5f, 3).Move(18, 0, -4),
        peak.Scale(16, 9, 3).Move(-46, 0, -4), peak.Scale(15, 14, 3).Move(50, 0, -4),
    };
    return peaks.Move(0, SeaY, HorizonZ).Glowing() + HorizonClouds(palette::White, colors.haze.Lighter(0.4f));
}

}  // namespace

const Scenery Islands{SeaY, Stretch, Horizon};

}  // namespace models
