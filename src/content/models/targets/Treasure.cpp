/*
 * Builds the pickups, the water-tank-like barrel with its trim, and the pieces of the finish, from
 * kit primitives with fixed proportions. Body and trim of the tank are separate shapes because
 * only the body is tinted, yet they share TankRadius and TankHeight and must be changed together.
 * Chequers serves both the strip on the road and the tower's flag.
 */
#include "content/models/targets/Treasure.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color DeepGold = Color::Hex(0xF09A12);

/// Lies flat, round its origin.
Shape Chequers(int columns, int rows, float size) {
    Shape board;
    for (int x = 0; x < columns; ++x) {
        for (int z = 0; z < rows; ++z) {
            // Centres the board: four columns give -3, -1, 1 and 3 half squares.
            const Vec3 place = Vec3(2 * x + 1 - columns, 0, 2 * z + 1 - rows) * size / 2.0f;
            board += Quad(size, size).Move(place).Paint((x + z) % 2 ? palette::White : palette::Ink);
        }
    }
    return board;
}

}  // namespace

Shape Coin() {
    const Shape disc =
        Lathe({{0, -0.03f}, {0.18f, -0.03f}, {0.24f, -0.05f}, {0.24f, 0.05f}, {0.18f, 0.03f}, {0, 0.03f}}, 10, 10);
    // Measures the radius in the x-z plane, so the faces must be painted while the disc still lies
    // flat, before the turn.
    const auto colorAt = [](Vec3 p) {
        return Length({p.x, 0, p.z}) < 0.16f ? Color::Hex(0xF7BC1E) : palette::Gold.Lighter(0.15f);
    };
    return (disc.PaintFaces(colorAt).Turn(90, 0, 0) + Star(0.15f, 0.13f).Paint(palette::Gold.Lighter(0.6f)))
        .Glowing(0.4f);
}

Shape Diamond() {
    return kit::Gem(0.27f, 0.42f).Gradient(palette::Gem.Darker(0.15f), palette::Gem.Lighter(0.5f)).Glowing(0.3f);
}

Shape TankBody() {
    const float r = TankRadius, top = TankHeight;
    const Shape barrel = Lathe({{r * 0.88f, 0}, {r, 0.35f}, {r, 0.85f}, {r * 0.9f, top - 0.05f}}, 12);
    // The lid lies 0.02 above the barrel's end. The rim in TankTrim reaches from outside the
    // barrel in to 0.83 of the radius and covers that gap.
    return barrel.Gradient(Color::Hex(0xA9ADC8), palette::White) +
           Disc(r * 0.9f, Color::Hex(0x9095B8), palette::White, 12).Move(0, top - 0.03f, 0);
}

Shape TankTrim() {
    const float r = TankRadius, top = TankHeight;
    const Shape foot = Lathe({{r * 0.98f, 0}, {r * 0.98f, 0.09f}, {r * 0.88f, 0.12f}}, 12).Paint(DeepGold);
    const Shape rim = Lathe({{r * 0.96f, top - 0.1f}, {r * 0.95f, top}, {r * 0.83f, top}}, 12).Paint(palette::Gold);
    // The plate's front stands 0.04 out of the barrel. Its back is at z -0.36, while the barrel's
    // surface at the plate's edges is at about -0.45 or less deep, so no gap opens behind it.
    return foot + rim + Box({0.86f, 0.52f, 0.3f}, 0.09f).Move(0, 0.72f, 0.11f - r).Paint(palette::Ink);
}

Shape FinishStrip(float width) {
    constexpr int Columns = 10;
    // The squares set the depth too: a width of 5 gives squares of 0.5 and a strip 1.5 deep.
    return Chequers(Columns, 3, width / Columns);
}

Shape FinishTower() {
    const Shape stripe = Cylinder(0.17f, 0.3f, 0, 10);
    const auto wave = [](Vec3 p) { return p + Vec3(0, 0, 0.08f * std::sin(p.x * 7)); };
    // The two rows of 0.3 high stripes interlock, at 0.4, 1.0, 1.6 and at 0.7, 1.3, 1.9, into one
    // pole that starts at 0.25, the top of the base.
    return {
        Box({0.6f, 0.7f, 0.6f}, 0.1f).Move(0, -0.1f, 0).Paint(palette::Panel),
        stripe.Move(0, 0.4f, 0).Row(5, {0, 0.6f, 0}).Paint(palette::Action),
        stripe.Move(0, 0.7f, 0).Row(4, {0, 0.6f, 0}),
        Star(0.36f, 0.22f).Move(0, 3.22f, 0).Paint(palette::Gold).Glowing(0.4f),
        Chequers(4, 3, 0.22f).Turn(-90, 0, 0).Move(0.6f, 2.5f, 0).Warp(wave).TwoSided(),
        Lathe({{0.08f, 0}, {0.11f, 0.3f}, {0.24f, 0.55f}, {0, 0.45f}}, 8)
            .Turn(0, 0, 35)
            .Move(-0.1f, 0.6f, -0.1f)
            .Paint(palette::Bad),
    };
}

Shape PrizePedestal() {
    return {Cylinder(1.7f, 0.2f, 0.06f, 20).Move(0, 0.1f, 0).Paint(palette::Panel),
            Cylinder(1.3f, 0.22f, 0.06f, 20).Move(0, 0.3f, 0).Paint(palette::Gold),
            Disc(1.1f, palette::White, palette::Gold, 20).Move(0, 0.42f, 0).Glowing(),
            Sphere(0.08f, 5).Move(1.5f, 0.23f, 0).Around(12).Paint(palette::Gold.Lighter(0.6f)).Glowing()};
}

Shape Sunburst(float radius, Color color) {
    // A ray opens about 16 degrees, and twelve of them stand 30 degrees apart, so the gaps are
    // nearly as wide as the rays.
    const float half = radius * 0.14f;
    Shape ray;
    ray.vertices = {{{}, axis::Back, color},
                    {{-half, radius, 0}, axis::Back, color.WithAlpha(0)},
                    {{half, radius, 0}, axis::Back, color.WithAlpha(0)}};
    ray.indices = {0, 1, 2};
    return ray.Around(12, axis::Forward);
}

}  // namespace models
