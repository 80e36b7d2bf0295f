/*
 * Builds a bull's hand out of a few reusable parts. Horns is a mirrored pair that serves the
 * forearm, the armour and the shot, while Knuckles makes one complete weapon for a given step.
 * Brunt places the parts round a wrist at the origin, with the elbow towards negative z, and adds
 * them to the shared bare hand.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Hide = Color::Hex(0xB8652F), Muzzle = Color::Hex(0xF0B080), Mane = Color::Hex(0x5E3220),
                Linen = Color::Hex(0xFFF4E0);
constexpr Color Brass = Color::Hex(0xFFC233), Ribbon = Color::Hex(0xF03E4E), Iron = Color::Hex(0x8C97B8);

Shape Horns(float size) {
    // The tube thins from 0.18 at the root to 0.015 at the tip. Its root sits at the origin, so
    // scaling leaves the root in place and the later move sets both horns 0.3 from the middle.
    const Shape horn =
        Tube(Curve({{0, 0, 0}, {0.38f, 0.08f, 0}, {0.58f, 0.36f, 0.15f}, {0.5f, 0.7f, 0.36f}}, 2), 0.18f, 0.015f, 7);
    return horn.Gradient(Linen.Darker(0.15f), Linen).Scale(size).Move(0.3f, 0, 0).Pair();
}

Shape Knuckles(int step) {
    const Color metal = step >= 2 ? Brass : Iron;
    Shape bar = Box({1.16f, 0.24f, 0.3f}, 0.11f).Move(0, 0.25f, 0.74f).Paint(step ? metal : Ribbon);
    // The row starts at -0.42 and takes three strides of 0.28, ending at 0.42, so the four studs
    // sit evenly about the middle of the bar.
    const auto onEachFinger = [](const Shape& stud) { return stud.Move(-0.42f, 0.34f, 0.76f).Row(4, {0.28f, 0, 0}); };
    if (step == 1) bar += onEachFinger(Dome(0.11f, 8)).Paint(Iron.Lighter(0.5f));
    // Spikes lengthen with the step: (0, 0.24, 0.14) at step 2 and (0, 0.36, 0.21) at step 3. They
    // replace the domes of step 1 rather than joining them.
    if (step >= 2) bar += onEachFinger(Spike({}, Vec3(0, 0.12f, 0.07f) * float(step), 0.12f)).Paint(Linen);
    if (step >= 3) bar += Star(0.28f, 0.24f).Turn(90, 0, 0).Move(0, 0.36f, 0.34f).Paint(Brass).Glowing(0.4f);
    return bar;
}

/// A charging boulder with horns of its own.
Shape Boulder() {
    return Sphere(0.3f, 7).Turn(30, 10, 20).Faceted().Gradient(Hide, Muzzle) +
           Horns(1).Scale(0.55f).Move(0, 0.08f, 0.05f);
}

}  // namespace

HeroModel Brunt() {
    const Shape wrap = Strap(0, 0.54f, 0.2f).Paint(Linen);
    const Shape tuft = Spike({}, {0, 0.2f, -0.42f}, 0.2f, 5).Gradient(Mane, Hide);
    // The second wrap is 1.04 times as large, about 0.56 in radius against 0.54, so it lies over
    // the first where the two overlap.
    const Shape arm{Forearm(0.64f, 0.46f).Gradient(Hide.Darker(0.2f), Hide), wrap.Turn(5, 0, 0).Move(0, 0, -0.08f),
                    wrap.Scale(1.04f).Turn(-6, 4, 0).Move(0, 0, -0.26f).Tint(Color::Hex(0xF0E8E0)),
                    Bracelet(tuft, 9, -1.1f, 0.55f), Horns(1).Move(0, 0.3f, -0.55f)};
    const Shape medal =
        Cylinder(0.3f, 0.1f, 0.04f).Paint(Brass) + Star(0.2f, 0.14f).Turn(90, 0, 0).Move(0, 0.05f, 0).Paint(Linen);
    // A strike curl of 1 also cancels the spread in Joints, so the fingers close side by side.
    return {
        .color = Color::Hex(0xFFB060),
        .accent = Linen,
        .crumb = Sphere(0.55f, 5).Faceted().Gradient(Hide, Muzzle),
        .rest = {.lift = 34, .curl = {0.62f, 0.62f, 0.62f, 0.62f}, .spread = 12, .thumbCurl = 0.3f},
        .strike = {.lift = 0, .roll = -18, .curl = {1, 1, 1, 1}, .thumbCurl = 1},
        .hand = arm + BareHand({.palm = Hide, .finger = {Muzzle, Muzzle, Muzzle}, .plumpness = 1.2f}),
        .armour = {Strap(-0.82f, 0.68f, 0.3f).Paint(Ribbon), medal.Move(0, 0.7f, -0.82f),
                   Horns(0.85f).Move(0, 0.48f, -1.25f).Gradient(Brass.Darker(0.1f), Brass.Lighter(0.4f)) +
                       Torus(0.24f, 0.06f, 10, 4).Turn(70, 0, 0).Move(0, -0.05f, -1.68f).Paint(Brass)},
        .weapon = EachStep(Knuckles),
        .shots = {Boulder()},
        .muzzle = {0, -0.2f, 1.5f},
    };
}

}  // namespace models
