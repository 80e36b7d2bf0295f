/*
 * Builds a knitting-themed hero: a hand in a jumper, yarn and needles as the weapon, and a
 * crocheted doily as the shot. Weblin() assembles the HeroModel and hands Skein to EachStep as a
 * function of the step. The shot comes as two shapes, Doily without paint and DoilyTrim with its
 * own colours, modelled around the same origin so that they fit together. Small helpers such as
 * Button and YarnBall are coloured and sized by their callers.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Wool = Color::Hex(0x17C3B8), Cream = Color::Hex(0xFFF3D9), Skin = Color::Hex(0xFFC08F);
constexpr Color Yarn = Color::Hex(0xFF4F6D), Mustard = Color::Hex(0xFFC43A), Plum = Color::Hex(0x9A62F0);

// The strands reach 0.95 + 0.15 = 1.1, past the ball's 0.96, so they stand out as ridges. All is
// sized for a radius near 1 and scaled at the end.
Shape YarnBall(float radius, Color color) {
    const Shape strand = Torus(0.95f, 0.15f, 10, 3).Paint(color.Lighter(0.25f));
    // The second loop is smaller because it sits higher on the ball: a ring of 0.855 at height
    // 0.36 is about 0.93 from the centre, still at the surface.
    const Shape winding = strand + strand.Scale(0.9f).Move(0, 0.36f, 0);
    return Shape{Sphere(0.96f, 10).Paint(color), winding.Turn(25, 0, 60), strand.Turn(-30, 20, -35)}.Scale(radius);
}

Shape Needle(Vec3 knob, Vec3 tip) {
    return Tube({knob, Lerp(knob, tip, 0.8f), tip}, 0.06f, 0.025f, 5).Paint(Cream) +
           Sphere(0.11f, 7).Move(knob).Paint(Mustard);
}

Shape Button(Color color) {
    // The holes are dark quads laid at y = 0.05, just above the disc's top at 0.045, so the two
    // surfaces do not coincide.
    return Cylinder(0.2f, 0.09f, 0.03f, 10).Paint(color) +
           Quad(0.055f, 0.055f).Move(0.05f, 0.05f, 0.05f).Around(4).Paint(color.Darker(0.6f));
}

Shape Jumper() {
    const Shape diamond = Sphere(0.1f, 4).Turn(0, 45, 0).Scale(1, 0.35f, 1.5f).Faceted().Paint(Cream);
    const Shape ribs = Sleeve({{0.3f, -0.36f}, {0.47f, -0.34f}, {0.5f, -0.16f}, {0.46f, 0.02f}, {0.3f, 0.05f}}, 20)
                           .PaintFaces([](Vec3 p) {
                               // Twenty sides make ribs of 18 degrees: 54 degrees gives rib 3,
                               // cream, and 36 gives rib 2, darker. Negative odd ribs leave -1,
                               // which also counts as true, and both 180 and -180 come out even,
                               // so the pattern closes.
                               const int rib = RoundToInt(Degrees(std::atan2(p.y, p.x)) / 18);
                               return rib % 2 ? Cream : Cream.Darker(0.1f);
                           });
    return {Forearm().Gradient(Wool.Darker(0.15f), Wool, axis::Forward), ribs, Bracelet(diamond, 10, -0.9f, 0.49f),
            Strap(-0.66f, 0.475f, 0.1f).Paint(Cream), Strap(-1.14f, 0.535f, 0.1f).Paint(Cream)};
}

/// The ball of yarn on the back of the hand, with a strand that runs out along the pointing finger.
Shape Skein(int step) {
    const float radius = 0.27f + 0.04f * float(step);
    // The centre rises with the radius, so the ball keeps a fifth of its radius below y = 0.2 and
    // stays seated on the hand as it grows. The strand starts here, hidden inside the ball.
    const Vec3 center{0, 0.2f + radius * 0.8f, 0.48f};
    Shape skein{YarnBall(radius, Yarn).Move(center),
                Tube(Curve({center, {0.3f, 0.3f, 0.8f}, {0.4f, 0.19f, 1.15f}}, 3), 0.035f, 0.035f, 4).Paint(Yarn)};
    // Needle ends are given relative to the ball, so the pair is made first and then moved to the
    // centre.
    if (step >= 1) skein += Needle({0.5f, 0.3f, -0.4f}, {-0.55f, 0.05f, 0.85f}).Pair().Move(center);
    if (step >= 2) skein += Torus(radius, 0.07f, 12, 4).Move(0, 0.29f, center.z).Paint(Mustard);
    if (step >= 2) skein += Sphere(0.13f, 7).Move(radius + 0.12f, 0.3f, center.z).Pair().Paint(Plum);
    if (step >= 3)
        skein +=
            Star(0.26f, 0.16f).Turn(55, 0, 0).Move(center + Vec3(0, radius + 0.1f, 0.1f)).Paint(Mustard).Glowing(0.6f);
    return skein;
}

/// A crocheted doily of six loops; its renderer dyes it.
Shape Doily() {
    // The first loop lies along y and the rest follow at 60 degree intervals, which leaves the x
    // direction between two loops.
    return Torus(0.9f, 0.27f, 8, 3).Turn(80, 0, 0).Move(0, 1.65f, 0).Around(6, axis::Forward);
}

/// The ball in the doily's middle and the bobbles on its edge, which keep their colours.
Shape DoilyTrim() {
    // The bobbles start along x, 30 degrees off the loops, so each one falls between two of them.
    return Sphere(1.15f, 8).Gradient(Yarn, Yarn.Lighter(0.3f)) +
           Sphere(0.44f, 5).Move(2.45f, 0, -0.1f).Around(6, axis::Forward).Paint(Cream).Glowing(0.5f);
}

}  // namespace

HeroModel Weblin() {
    // The row puts the flanges at -0.27 and 0.27, one at each end of the spool.
    const Shape bobbin = Cylinder(0.15f, 0.5f, 0, 8).Paint(Plum) +
                         Cylinder(0.21f, 0.07f, 0, 8).Move(0, -0.27f, 0).Row(2, {0, 0.54f, 0}).Paint(Cream);
    return {
        .color = Yarn,
        .accent = Wool.Lighter(0.25f),  // Its webs must stand out against red jumpers and a pale road alike.
        .crumb = Button(Yarn).Scale(2.4f),
        .rest = {.lift = 22, .roll = 8, .curl = {0, 0.62f, 0.68f, 0.74f}, .thumbCurl = 0.2f},
        .strike = {.lift = 34, .roll = 4, .curl = {-0.08f, 0.05f, 0.1f, 0.1f}, .spread = 15},
        .hand = BareHand({.palm = Wool,
                          .finger = {Skin, Skin, Skin},
                          .plumpness = 1.08f,
                          .knuckle = Rod({0, 0, -0.1f}, {0, 0, 0.16f}, 0.185f).Paint(Wool)}) +
                Jumper(),
        .armour = {Strap(-0.9f, 0.56f, 0.36f).Paint(Yarn) + Button(Mustard).Move(0, 0.59f, -0.9f),
                   bobbin.Turn(90, 0, 0).Move(0.62f, 0.27f, -0.9f).Pair(),
                   Bracelet(Sphere(0.17f, 6), 9, -1.36f, 0.53f).Gradient(Yarn, Mustard)},
        .weapon = EachStep(Skein),
        .shots = {Doily(), DoilyTrim()},
        .muzzle = {0.45f, 0, 1.95f},
    };
}

}  // namespace models
