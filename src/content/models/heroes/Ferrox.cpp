/*
 * Builds a robot's hand from boxes, rings and lathed nuts. Chassis takes the place of the usual
 * forearm and is joined to the shared bare hand, which gets a rubber rod at each finger's root.
 * Magnet makes the weapon for one step, adding parts to those of the lower steps and enlarging the
 * whole. Nut is modelled once at unit size and reused for the elbow, the crumb and the shot.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Enamel = Color::Hex(0xF4F7FF), Orange = Color::Hex(0xFF7A1F), Chrome = Color::Hex(0xB4C2DC);
constexpr Color Rubber = Color::Hex(0x343B63), Lamp = Color::Hex(0x4DF0FF), Lacquer = Color::Hex(0x2F7BFF);

Shape Nut(float radius) {
    // The profile ends on the point it started from, which closes the wall of the bore at 0.45 of
    // the radius. Six sides make the ring a hexagon.
    return Lathe(
               {{0.45f, -0.3f}, {0.85f, -0.3f}, {1, -0.18f}, {1, 0.18f}, {0.85f, 0.3f}, {0.45f, 0.3f}, {0.45f, -0.3f}},
               6)
        .Faceted()
        .Scale(radius);
}

/// A horseshoe magnet lying on the back of the hand, poles forward.
Shape Magnet(int step) {
    // The outline goes round the outer bend, up one leg to 0.36, back along the inner bend and up
    // the other leg. The order matters, as the points are joined in turn. The quarter turn then
    // lays the legs along z.
    Outline shoe = Arc(0.42f, 180, 360, 8);
    shoe.insert(shoe.end(), {{0.42f, 0.36f}, {0.18f, 0.36f}});
    for (Vec2 point : Arc(0.18f, 360, 180, 6)) shoe.push_back(point);
    shoe.insert(shoe.end(), {{-0.18f, 0.36f}, {-0.42f, 0.36f}});

    Shape magnet = Extrude(shoe, 0.22f, 0.04f).Turn(90, 0, 0).Paint(Lacquer) +
                   Box({0.25f, 0.23f, 0.22f}, 0.04f).Move(0.3f, 0, 0.45f).Pair().Paint(Chrome.Lighter(0.4f));
    // A leg is 0.24 wide and 0.22 deep, so its corners lie about 0.163 from its middle and a ring
    // of radius 0.17 just goes round them.
    if (step >= 1) magnet += Band(0.04f, 0.17f, 0.04f, 7).Row(2, {0, 0, 0.14f}).Move(0.3f, 0, 0).Pair().Paint(Orange);
    if (step >= 2) magnet += Sphere(0.15f, 8).Move(0, 0.05f, 0.12f).Paint(Lamp).Glowing();
    if (step >= 3) magnet += Spike({0.3f, 0, 0.55f}, {0.36f, 0, 0.95f}, 0.11f).Pair().Paint(Lamp).Glowing();
    // The scale runs from 0.85 to 1.21 over the four steps. It comes before the tilt and the move,
    // so a larger magnet stays centred on the same spot.
    return magnet.Scale(0.85f + 0.12f * float(step)).Turn(-16, 0, 0).Move(0, 0.42f, 0.5f);
}

Shape Chassis() {
    const Shape dial =
        Cylinder(0.2f, 0.12f, 0.03f, 10).Paint(Rubber) + Dome(0.14f, 10).Move(0, 0.04f, 0).Paint(Lamp).Glowing();
    // The orange box is 0.04 wider and higher than the enamel one, so it shows as a stripe
    // standing out by 0.02 on each side.
    return {Box({0.96f, 0.86f, 1.15f}, 0.26f, 2).Move(0, 0, -0.98f).Paint(Enamel),
            Box({1, 0.9f, 0.2f}, 0.1f).Move(0, 0, -0.68f).Paint(Orange),
            Band(-0.32f, 0.3f, 0.09f, 10).Row(2, {0, 0, 0.15f}).Paint(Rubber),
            Strap(-0.02f, 0.43f, 0.16f).Paint(Orange),
            dial.Move(0, 0.45f, -1.08f),
            Nut(0.26f).Turn(90, 0, 0).Move(0, 0, -1.58f).Paint(Chrome)};
}

}  // namespace

HeroModel Ferrox() {
    const Shape aerial =
        Rod({}, {0, 0.6f, 0}, 0.03f, 5).Paint(Rubber) + Sphere(0.11f, 7).Move(0, 0.65f, 0).Paint(Orange).Glowing(0.6f);
    const Shape booster = Capsule(0.2f, 0.9f, 8).Turn(90, 0, 0).Paint(Lacquer) +
                          Spike({0, 0, -0.4f}, {0, 0, -0.8f}, 0.14f).Paint(Lamp).Glowing();
    // Ten sides and ten teeth; the two counts belong together. The teeth are centred at 0.62, just
    // outside the strap's 0.58, so their feet sink into it.
    const Shape cog = Strap(0, 0.58f, 0.14f, 10) + Bracelet(Box({0.17f, 0.2f, 0.14f}), 10, 0, 0.62f);
    // Index and middle finger stay straight while the others are folded. The muzzle's x of 0.26 is
    // halfway between the roots of those two fingers, at 0.39 and 0.13. In the shot, the lamp's
    // radius of 0.14 exceeds the bore's 0.12, so it fills the hole and bulges from both ends.
    return {
        .color = Lamp,
        .accent = Orange,
        .crumb = Nut(0.55f).Paint(Orange),
        .rest = {.lift = 18, .curl = {0, 0, 0.95f, 0.95f}, .spread = 1, .thumbCurl = 0.1f},
        .strike = {.lift = 36, .curl = {0.12f, 0.12f, 1, 1}, .spread = 1, .thumbCurl = 0.8f},
        .hand =
            Chassis() + BareHand({.palm = Enamel,
                                  .finger = {Enamel, Chrome, Orange},
                                  .knuckle = Rod({-0.12f, 0.05f, 0.08f}, {0.12f, 0.05f, 0.08f}, 0.15f).Paint(Rubber)}),
        .armour = {aerial.Turn(-10, 0, -20).Move(0.3f, 0.36f, -1.3f).Pair(), booster.Move(0.62f, 0, -1).Pair(),
                   cog.Move(0, 0, -0.45f).Paint(Color::Hex(0xFFC93A))},
        .weapon = EachStep(Magnet),
        .shots = {Nut(0.27f).Turn(90, 0, 0).Gradient(Orange, Orange.Lighter(0.4f)) +
                  Sphere(0.14f, 8).Paint(Lamp).Glowing()},
        .muzzle = {0.26f, 0, 2},
    };
}

}  // namespace models
