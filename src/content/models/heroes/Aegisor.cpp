/*
 * Assembles one hero from a few plant-like and steel parts: his colours, poses, hand, armour,
 * weapon and shots. Blade serves as petal, leaf and plume alike, so a change to it shows all over
 * him. Sunflower makes both the held shield and the thrown one, which keeps the two alike at every
 * upgrade step.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Steel = Color::Hex(0xD3DDF2), Mail = Color::Hex(0x66739E), Leaf = Color::Hex(0x2FB85E);
constexpr Color Petal = Color::Hex(0xFFC92B), Marigold = Color::Hex(0xFF8A24), Seed = Color::Hex(0x7A4526);

/// Lies flat and reaches along z from the origin.
Shape Blade(float length, Color root, Color tip) {
    // The sphere becomes a leaf one unit long with its root at the origin, and only then is scaled
    // by length. Width and thickness therefore grow too: a length of 0.6 gives 0.3 by 0.084.
    return Sphere(0.5f, 5)
        .Turn(90, 0, 0)
        .Scale(0.5f, 0.14f, 1)
        .Move(0, 0, 0.5f)
        .Scale(length)
        .Gradient(root, tip, axis::Forward);
}

/// A shield like a sunflower, lying flat.
Shape Sunflower(int step) {
    Shape shield{Dome(0.46f).Scale(1, 0.4f, 1).Gradient(Seed, Seed.Lighter(0.25f)), Cylinder(0.5f, 0.08f).Paint(Steel),
                 Blade(0.6f, Marigold, Petal).Scale(1.5f, 1, 1).Glowing(0.3f).Move(0, 0, 0.36f).Around(10)};
    // Steps add up, each keeping what came before. The ten petals are 36 degrees apart, so a turn
    // of 18 puts these five leaves in every other gap.
    if (step >= 1) shield += Blade(0.8f, Leaf.Darker(0.2f), Leaf).Move(0, -0.05f, 0.36f).Turn(0, 18, 0).Around(5);
    if (step >= 2)
        shield += Torus(0.46f, 0.07f, 12, 4).Move(0, 0.06f, 0).Paint(Steel) + Cone(0.17f, 0.45f, 8).Paint(Steel);
    // 54 is 18 + 36: these blades take the gaps that the leaves left free.
    if (step >= 3)
        shield += Blade(0.9f, Marigold, Color::Hex(0xFFF6B0)).Move(0, -0.05f, 0.36f).Turn(0, 54, 0).Around(5).Glowing();
    return shield;
}

Shape Vambrace() {
    // Each plate flares at its back and narrows to the front. The plates at -1.1 and -0.75 overlap
    // from -0.99 to -0.86, where the front one's wide lip, 0.53, covers the narrower end behind
    // it.
    const auto plate = [](float z, float radius) {
        return Sleeve({{radius - 0.1f, z - 0.24f}, {radius + 0.04f, z - 0.24f}, {radius - 0.04f, z + 0.24f}}, 10)
            .Gradient(Steel.Darker(0.2f), Steel, axis::Back);
    };
    const Shape cuff = Sleeve({{0.4f, -0.5f}, {0.68f, -0.5f}, {0.48f, -0.25f}, {0.36f, 0.06f}}, 10).Paint(Steel);
    return {Forearm(0.48f, 0.36f, 10).Paint(Leaf), plate(-1.1f, 0.53f), plate(-0.75f, 0.49f), cuff,
            Band(-0.5f, 0.66f, 0.06f, 10).Paint(Petal)};
}

}  // namespace

HeroModel Aegisor() {
    const Shape emblem = Dome(0.13f, 8).Paint(Seed) + Blade(0.3f, Marigold, Petal).Move(0, 0.02f, 0.07f).Around(7);
    const Shape scute = Box({0.25f, 0.1f, 0.3f}, 0.05f).Turn(10, 0, 0).Move(0, 0.14f, 0.06f).Paint(Petal);
    const Shape plume = Blade(1, Leaf, Color::Hex(0xB6F24A)).Turn(-110, 0, 0);
    // Designated initialisers must keep the order in which HeroModel declares its fields.
    HeroModel hero{
        .color = Petal,
        .accent = Leaf,
        .crumb = Blade(1.4f, Marigold, Petal),
        .rest = {.lift = 24, .curl = {0.14f, 0.14f, 0.14f, 0.14f}, .spread = 2, .thumbCurl = 0.3f},
        .strike = {.lift = 10, .roll = -20, .curl = {0, 0, 0, 0}, .spread = 10},
        .hand = {BareHand({.palm = Steel, .finger = {Steel, Mail, Steel}, .plumpness = 1.05f, .knuckle = scute}),
                 Vambrace(), emblem.Move(0, 0.26f, 0.48f).Bone(bone::Wrist)},
        .armour = {Blade(0.8f, Leaf.Darker(0.2f), Leaf).Turn(-25, 115, 0).Move(0.36f, 0.22f, -0.7f).Pair(),
                   Bracelet(Spike({}, {0, 0.28f, -0.05f}, 0.11f, 5), 8, -1.3f, 0.52f).Paint(Petal) +
                       Band(-1.32f, 0.54f, 0.06f, 10).Paint(Petal),
                   (plume + plume.Scale(0.8f).Turn(0, 0, 35).Pair()).Move(0, 0.45f, -0.9f) +
                       emblem.Turn(-60, 0, 0).Move(0, 0.68f, -1.08f)},
        .weapon = EachStep([](int step) { return Sunflower(step).Scale(0.68f).Move(0, 0.38f, 0.52f); }),
        .muzzle = {0, 0.3f, 1.2f},
    };
    // A thrown shield is shrunk to 0.7 as it leaves.
    for (int step = 0; step <= UpgradeSteps; ++step) hero.shots.push_back(Sunflower(step).Scale(0.72f));
    // The loop includes UpgradeSteps itself, so it adds one shield for step 0 and one for each
    // upgrade, in step order.
    return hero;
}

}  // namespace models
