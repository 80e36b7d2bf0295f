/*
 * Builds a sea-themed hero in which a scalloped fan and a coral trident supply most of the detail.
 * Tidor() fills a HeroModel, then appends one shot for each step from 0 to UpgradeSteps. Trident
 * makes both the held weapon and those shots, so the two match at every step, and each use applies
 * its own placement. Fan serves as arm fins, shell, crumb, armour and trident ornament, with sizes
 * and colours passed in.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Lagoon = Color::Hex(0x2C9BFF), Abyss = Color::Hex(0x1F55D6), Foam = Color::Hex(0xB9F4FF);
constexpr Color Coral = Color::Hex(0xFF7093), Pearl = Color::Hex(0xFFF4F6), Sand = Color::Hex(0xFFD88A);

/// A scalloped fan in the xy plane, opening along y.
Shape Fan(float size, Color root, Color edge, float notch = 0.8f) {
    // Nine rim points stand 13 degrees apart, from -52 to 52. Odd ones are set at `notch`: 0.8
    // cuts valleys between the scallops, while the 1.06 used for the shell makes them stand out
    // instead.
    Outline outline{{0, 0}};
    for (int i = 0; i <= 8; ++i)
        outline.push_back(Vec2(Euler(0, 0, 13 * float(i - 4)) * Vec3(0, i % 2 ? notch : 1, 0)));
    // Colour is picked before scaling, while the length of a point still runs from 0 at the root
    // to about 1 at the edge.
    return Extrude(outline, 0.08f).PaintBy([=](Vec3 p) { return Lerp(root, edge, Length(p)); }).Scale(size);
}

/// A fork of living coral, gripped at the origin and pointing along z.
Shape Trident(int step) {
    // Indexed by step, so step must stay within 0 to 3, and a further upgrade step needs another
    // colour here.
    constexpr std::array<Color, 4> Tips{Pearl, Foam, Sand, Color::Hex(0x7DFFE0)};
    const float width = 0.36f + 0.05f * float(step);
    const auto barb = [&](Vec3 at) {
        return Crystal(0.12f + 0.015f * float(step), 0.5f, 4)
            .Turn(90, 0, 0)
            .Move(at)
            .Paint(Tips[step])
            .Glowing(0.2f * float(step));
    };
    // The tine leaves the shaft at z = 0.7 and ends at x = width, where its barb sits. The barb
    // must use the same width.
    const Shape tine =
        Tube(Curve({{0, 0, 0.7f}, {width * 0.85f, 0, 0.88f}, {width, 0, 1.4f}}, 3), 0.085f, 0.06f, 5).Paint(Coral) +
        barb({width, 0, 1.5f});
    Shape fork{Tube({{0, 0, -0.9f}, {0, 0, 1.6f}}, 0.075f).Gradient(Sand, Coral, axis::Forward), barb({0, 0, 1.75f}),
               tine.Pair()};
    if (step >= 1) fork += Sphere(0.18f, 8).Move(0, 0, 0.7f).Paint(Pearl);
    if (step >= 2) fork += Fan(0.5f, Lagoon, Foam).Turn(90, 125, 0).Move(0.05f, 0, 0.6f).Pair();
    if (step >= 3)
        fork += Fan(0.55f, Coral, Sand).Turn(-90, 0, 0).Move(0, 0, -0.7f) +
                Band(1.1f, 0.24f, 0.04f, 10).Paint(Foam).Glowing();
    return fork;
}

}  // namespace

HeroModel Tidor() {
    // The forearm narrows towards the wrist, so the row of dots drops 0.035 with each 0.28 forward
    // to stay on the surface.
    const Shape arm{Forearm(0.48f, 0.35f).Gradient(Abyss, Lagoon, axis::Forward),
                    Bracelet(Sphere(0.13f, 6), 11, -0.14f, 0.4f).Paint(Pearl),
                    Fan(0.75f, Lagoon, Coral).Turn(90, 115, 0).Turn(0, 0, 25).Move(0.25f, 0.12f, -0.5f).Pair(),
                    Sphere(0.08f, 6).Scale(1, 0.4f, 1).Move(0, 0.47f, -1.15f).Row(3, {0, -0.035f, 0.28f}).Paint(Foam)};
    const Shape shell = Fan(0.62f, Sand, Pearl, 1.06f).Turn(78, 0, 0).Move(0, 0.26f, 0.2f) +
                        Sphere(0.11f, 7).Move(0, 0.32f, 0.26f).Paint(Coral);
    // The second limb starts at a point close to the line of the first, so the fork has no gap.
    const Shape branch =
        Limb({}, {0.15f, 0.6f, 0}, 0.1f, 0.07f, 5) + Limb({0.07f, 0.25f, 0}, {0.42f, 0.42f, 0}, 0.08f, 0.06f, 5);
    HeroModel hero{
        .color = Color::Hex(0x4FD2FF),
        .accent = Coral,
        .crumb = Fan(0.9f, Coral, Pearl),
        .rest = {.lift = 24, .curl = {0.03f, 0.03f, 0.03f, 0.9f}, .spread = 14, .thumbCurl = 0.6f},
        .strike = {.lift = 4, .curl = {0, 0, 0, 0.1f}, .spread = 0, .thumbCurl = 0.4f},
        .hand = {BareHand({.palm = Lagoon, .finger = {Lagoon, Lerp(Lagoon, Foam, 0.4f), Foam}, .plumpness = 0.95f}),
                 arm, shell.Bone(bone::Wrist)},
        .armour = {Star(0.34f, 0.22f, 5, 0.42f).Turn(86, 20, 0).Move(0, 0.48f, -0.75f).Paint(Color::Hex(0xFF9A3C)),
                   branch.Turn(0, 0, -15).Move(0.22f, 0.36f, -1.15f).Pair().Gradient(Coral, Coral.Lighter(0.4f)),
                   Fan(0.8f, Lagoon, Foam).Turn(-100, 0, 0).Turn(28, 0, 0).Move(0, 0.1f, -1.4f).Glowing(0.3f) +
                       Band(-1.38f, 0.45f, 0.07f).Paint(Sand)},
        .weapon = EachStep([](int step) { return Trident(step).Scale(0.8f).Move(0, 0.44f, 0.4f); }),
    };
    // The move comes first, so scaling and tilting pivot on a point 0.9 up the shaft and not on
    // the grip. The z factor of 0.62 makes the thrown trident stubbier than the held one.
    for (int step = 0; step <= UpgradeSteps; ++step)
        hero.shots.push_back(Trident(step).Move(0, 0, -0.9f).Scale(0.85f, 0.85f, 0.62f).Turn(-12, 0, 0).Glowing(0.3f));
    return hero;
}

}  // namespace models
