/*
 * Builds the model of one hero from primitive shapes: a robed hand, three pieces of armour, a
 * weapon for each step and a shot. Mystaro() assembles the parts into a HeroModel, while Orrery is
 * handed to EachStep as a function of the step number. Planet serves both the weapon and the shot,
 * so a change to it shows in both. Everything is built by value from constants, with no state kept
 * between calls.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Robe = Color::Hex(0xFFF8EC), Trim = Color::Hex(0xFFC233), Lilac = Color::Hex(0xC79BFF);
constexpr Color Nebula = Color::Hex(0xC23FFF), Comet = Color::Hex(0x5CF2E0), Lining = Color::Hex(0x4B2AA8);

// Built at unit size and scaled near the end, so ring and body keep their proportions. The tilt
// comes last and turns both together.
Shape Planet(float radius, Color body, Color ring) {
    return (Sphere(1, 10).Gradient(body, body.Lighter(0.25f)).Glowing(0.5f) +
            Torus(1.55f, 0.22f, 12, 4).Scale(1, 0.35f, 1).Paint(ring).Glowing(0.8f))
        .Scale(radius)
        .Turn(-15, 0, 22);
}

/// A little solar system that floats over the hand.
Shape Orrery(int step) {
    // Shared by the sun, the orbit and the stars. At step 0 the sun's lowest point is 0.52 - 0.22
    // = 0.30, below the cup's rim at 0.38, so it sits in the cup.
    const Vec3 center{0, 0.52f, 0.62f};
    const Shape sun = step ? Planet(0.22f + 0.03f * float(step), Nebula, Comet)
                           : Sphere(0.22f, 10).Gradient(Lining, Nebula).Glowing(0.5f);
    Shape orrery =
        sun.Move(center) + Lathe({{0.26f, 0.2f}, {0.12f, 0.3f}, {0.18f, 0.38f}}, 8).Move(0, 0, center.z).Paint(Trim);
    if (step >= 2) {
        const Shape orbit = Torus(0.62f, 0.025f, 14, 3).Paint(Trim) +
                            Sphere(0.11f, 6).Move(0.62f, 0, 0).Around(2).Paint(Comet).Glowing(0.6f);
        // Tilting before the move keeps the sun's centre as the pivot; the other order would swing
        // the orbit away from it.
        orrery += orbit.Turn(-15, 0, -25).Move(center);
    }
    if (step >= 3)
        orrery += Star(0.17f, 0.1f).Move(0, 0.72f, 0).Turn(0, 0, 35).Pair().Move(center).Paint(Trim).Glowing() +
                  Star(0.24f, 0.14f).Move(center + Vec3(0, 0.75f, 0)).Paint(Trim).Glowing();
    return orrery;
}

}  // namespace

HeroModel Mystaro() {
    const Shape star = Star(0.14f, 0.07f).Turn(80, 0, 0).Paint(Nebula);
    // The lining starts at {0.68, -0.28}, where the robe ends, and the trim band covers that seam.
    // Change the three together.
    const Shape sleeve{Sleeve({{0, -1.62f}, {0.28f, -1.54f}, {0.42f, -1.3f}, {0.48f, -0.8f}, {0.68f, -0.28f}})
                           .Gradient(Robe.Darker(0.12f), Robe),
                       Sleeve({{0.68f, -0.28f}, {0.2f, -0.4f}}).Paint(Lining), Band(-0.27f, 0.68f, 0.07f).Paint(Trim),
                       Rod({0, 0, -0.4f}, {0, 0, 0.05f}, 0.29f, 10).Paint(Lilac),
                       Bracelet(star.Turn(-12, 0, 0), 7, -0.58f, 0.57f)};
    // The pages are narrower than the cover but shifted along x, so they show on one side and
    // leave a spine on the other.
    const Shape tome = Box({0.5f, 0.16f, 0.6f}, 0.04f).Paint(Lining) +
                       Box({0.48f, 0.09f, 0.62f}).Move(0.03f, 0, 0).Paint(Robe) +
                       star.Turn(10, 0, 0).Move(0, 0.09f, 0).Paint(Trim);
    return {
        .color = Nebula,
        .accent = Comet,
        .crumb = Star(0.65f, 0.4f).Paint(Comet).Glowing(0.7f),
        .rest = {.lift = 34, .curl = {0.5f, 0.06f, 0.02f, -0.04f}, .spread = 14, .thumbCurl = 0.55f},
        .strike = {.lift = 52, .curl = {-0.08f, -0.08f, -0.08f, -0.08f}, .spread = 19},
        .hand = sleeve + BareHand({.palm = Lilac,
                                   .finger = {Lilac, Lilac, Lilac.Lighter(0.3f)},
                                   .plumpness = 0.88f,
                                   .joint = Band(-0.13f, 0.125f, 0.04f, 7).Paint(Trim)}),
        .armour = {tome.Move(0, 0.54f, -1.08f) + Strap(-1.08f, 0.48f, 0.2f).Paint(Trim),
                   Crystal(0.14f, 0.6f, 5)
                       .Turn(0, 0, -20)
                       .Move(0.82f, 0.4f, -0.85f)
                       .Pair()
                       .Gradient(Comet.Darker(0.2f), Comet.Lighter(0.5f))
                       .Glowing(0.5f),
                   Band(-1.35f, 0.7f, 0.035f).Paint(Comet).Glowing() +
                       Bracelet(Star(0.17f, 0.1f), 6, -1.35f, 0.7f).Paint(Trim).Glowing(0.6f)},
        .weapon = EachStep(Orrery),
        .shots = {Planet(0.27f, Trim, Comet)},
        .muzzle = {0, -0.5f, 1.8f},
    };
}

}  // namespace models
