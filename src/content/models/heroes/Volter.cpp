/*
 * Builds an electrical hero from batteries, coils and lightning zigzags, with a battery-headed
 * mallet as weapon. Volter() fills a HeroModel and then appends a small mallet as the shot for
 * each step. Mallet builds both the held and the thrown version around its grip, and the callers
 * place it. Battery, Coil and Zigzag are shared by mallet, gauntlet, armour and crumb.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Yellow = Color::Hex(0xFFD21F), Tar = Color::Hex(0x2E3050), Copper = Color::Hex(0xF08A4B);
constexpr Color Spark = Color::Hex(0x7DF3FF), Tin = Color::Hex(0xDDE5F5), Violet = Color::Hex(0x8A5CFF);

// The outline spans y from -0.5 to 0.5, so `height` is the full height and the shape stays centred
// on the origin.
Shape Zigzag(float height) {
    return Extrude({{0.2f, 0.5f}, {-0.3f, -0.08f}, {-0.03f, -0.08f}, {-0.2f, -0.5f}, {0.3f, 0.1f}, {0.03f, 0.1f}},
                   0.12f)
        .Scale(height);
}

/// Lies along z.
Shape Battery(float radius, float length, Color jacket) {
    // Jacket and tin cap meet at 0.16 of the length above the middle: -0.17 + 0.33 and 0.33 -
    // 0.17. The shares 0.66 and 0.34 must keep adding up to 1.
    return Shape{Cylinder(radius, length * 0.66f, 0.04f, 10).Move(0, -length * 0.17f, 0).Paint(jacket),
                 Cylinder(radius, length * 0.34f, 0.04f, 10).Move(0, length * 0.33f, 0).Paint(Tin),
                 Cylinder(radius * 0.4f, 0.16f, 0, 6).Move(0, length / 2, 0).Paint(Copper)}
        .Turn(90, 0, 0);
}

// Stands on the origin. The discs ride at 0.35 and 0.63 of the height, but thicknesses and the
// ball stay fixed, so a taller coil is not a fatter one.
Shape Coil(float height) {
    return {Cylinder(0.08f, height, 0, 6).Move(0, height / 2, 0).Paint(Tar),
            Cylinder(0.16f, 0.06f, 0, 8).Move(0, height * 0.35f, 0).Row(2, {0, height * 0.28f, 0}).Paint(Copper),
            Sphere(0.15f, 8).Move(0, height + 0.05f, 0).Paint(Spark).Glowing()};
}

/// Gripped at the origin, head up and across x.
Shape Mallet(int step) {
    // One jacket for each step, so step must stay within 0 to 3.
    constexpr std::array<Color, 4> Jackets{Color::Hex(0x35D463), Color::Hex(0x2F8BFF), Violet, Color::Hex(0xFF4FA0)};
    const float radius = 0.32f + 0.04f * float(step), length = 1.1f + 0.12f * float(step);
    Shape head = Battery(radius, length, Jackets[step]).Turn(0, 90, 0) +
                 Zigzag(radius * 1.6f).Move(-0.14f, 0, -radius).Around(2, axis::Right).Paint(Yellow).Glowing(0.6f);
    if (step >= 1) head += Band(length * 0.16f, radius, 0.06f, 10).Turn(0, 90, 0).Paint(Spark).Glowing();
    // Sunk 0.05 into the head, whose top rises with the radius, so that no gap shows under the
    // coil.
    if (step >= 2) head += Coil(0.3f).Move(0, radius - 0.05f, 0);
    if (step >= 3) head += Zigzag(0.7f).Turn(0, 0, -30).Move(0.55f, radius + 0.25f, 0).Pair().Paint(Spark).Glowing();
    return {head.Move(0, 1.15f, 0), Rod({0, -0.65f, 0}, {0, 1, 0}, 0.11f).Paint(Tar),
            Sphere(0.17f, 7).Move(0, -0.68f, 0).Paint(Copper)};
}

Shape Gauntlet() {
    const Shape hazard =
        Sleeve({{0.4f, -0.72f}, {0.62f, -0.7f}, {0.54f, -0.38f}, {0.4f, -0.36f}}, 14).PaintFaces([](Vec3 p) {
            // Adding 360 keeps the stripe index positive. Straight up gives 360 * 14 / 360 = 14,
            // even, so Tar; 30 degrees gives 15, so Yellow. The stripe count must be even and
            // equal the sleeve's 14 sides, or two like stripes meet.
            return FloorToInt((Degrees(std::atan2(p.x, p.y)) + 360) * 14 / 360) % 2 ? Yellow : Tar;
        });
    // Painted before it is twisted, so the stripes bend with the mesh. Over z from -0.72 to -0.36
    // the twist is about 25 degrees, close to one stripe.
    const Shape twisted = hazard.Warp([](Vec3 p) { return Euler(0, 0, p.z * 70) * p; });
    return {Forearm().Paint(Color::Hex(0x4A55A8)), twisted,
            Sleeve({{0.53f, -0.4f}, {0.38f, -0.08f}, {0.25f, 0.1f}}).Paint(Yellow), Coil(0.3f).Move(0, 0.46f, -1.1f)};
}

}  // namespace

HeroModel Volter() {
    const Shape badge = Zigzag(0.7f).Turn(90, 0, 0).Move(0, 0.26f, 0.5f).Paint(Tar).Bone(bone::Wrist);
    const Shape cable =
        Tube(Curve({{0.3f, 0.4f, -1.35f}, {0.6f, 0.75f, -1}, {0.4f, 0.42f, -0.55f}}, 3), 0.05f, 0.05f, 5);
    HeroModel hero{
        .color = Spark,
        .accent = Yellow,
        .crumb = Zigzag(1.9f).Paint(Yellow).Glowing(),
        .rest = {.lift = 28, .roll = 18, .curl = {0.3f, 0.34f, 0.38f, 0.42f}, .spread = 12, .thumbCurl = 0.05f},
        .strike = {.lift = 44, .roll = 55, .curl = {0.8f, 0.8f, 0.8f, 0.8f}, .thumbCurl = 0.7f},
        .hand = {BareHand({.palm = Yellow, .finger = {Yellow, Violet, Violet}, .plumpness = 1.1f}), Gauntlet(), badge},
        .armour = {Battery(0.18f, 0.6f, Violet).Move(0.62f, 0.05f, -1.1f).Pair(),
                   cable.Pair().Paint(Color::Hex(0xFF4D5A)) + Strap(-1.36f, 0.53f, 0.16f).Paint(Tin),
                   Coil(0.6f).Turn(0, 0, -28).Move(0.28f, 0.38f, -1.3f).Pair()},
        // Held out ahead: swung out sideways, its head would stand over the next hand of the row.
        .weapon =
            EachStep([](int step) { return Mallet(step).Turn(0, 90, 0).Turn(70, 0, 0).Move(0.1f, -0.3f, 1.15f); }),
        .muzzle = {0, -0.27f, 0.98f},
    };
    // A thrown mallet is enlarged 1.8 times and turned a quarter round as it leaves.
    for (int step = 0; step <= UpgradeSteps; ++step)
        hero.shots.push_back(Mallet(step).Move(0, -0.3f, 0).Turn(0, 90, 0).Scale(0.3f));
    // Each shot is shifted before it is shrunk, so the 0.3 is in the mallet's own units and comes
    // to 0.09 in the result.
    return hero;
}

}  // namespace models
