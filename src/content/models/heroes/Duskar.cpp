/*
 * Builds a moth's hand whose wings, moon and stars are mostly flat outlines given some thickness.
 * Wing and Twinkle are shared by the arm and the armour, and Twinkle also by the crest, the crumb
 * and the shot. Crest makes the whole weapon for one step, and EachStep collects the four results.
 * Most parts are modelled round the origin first and only then scaled, turned and moved into
 * place.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Night = Color::Hex(0x4338B0), Twilight = Color::Hex(0x8A4FE0), Afterglow = Color::Hex(0xFF8A7A);
constexpr Color Moonlight = Color::Hex(0xFFF0A8), Down = Color::Hex(0xE9DEFF);

/// A moth's wing with an eye-spot, lying flat and reaching along x.
Shape Wing(float size) {
    // The arc leaves its open side towards the origin, and the added point there closes it into a
    // teardrop. The wing therefore hinges at the origin and reaches x = 1.04 before scaling.
    Outline outline = Arc(0.36f, -110, 120, 8, {0.68f, 0});
    outline.push_back({0, 0});
    const Shape spot =
        Cylinder(0.19f, 0.07f, 0, 9).Paint(Night) + Cylinder(0.1f, 0.09f, 0, 7).Paint(Moonlight).Glowing();
    // Only the extruded wing needs the quarter turn, as a cylinder already stands along y. With
    // thicknesses of 0.05, 0.07 and 0.09, each disc shows above what surrounds it.
    return (Extrude(outline, 0.05f).Turn(90, 0, 0).Gradient(Twilight, Afterglow, axis::Right) + spot.Move(0.7f, 0, 0))
        .Scale(size);
}

Shape Moon(float radius) {
    Outline crescent = Arc(1, 125, 415, 12);
    // The inner arc runs backwards, from 395 down to 145 degrees, so that both arcs form one
    // closed outline without crossing. Its centre is raised by 0.3, which leaves the crescent 0.6
    // thick at the bottom and thin at the horns.
    for (Vec2 point : Arc(0.7f, 395, 145, 9, {0, 0.3f})) crescent.push_back(point);
    return Extrude(crescent, 0.3f, 0.08f).Scale(radius).Paint(Moonlight).Glowing(0.55f);
}

Shape Twinkle(float radius) {
    return Star(radius, radius * 0.6f, 4, 0.38f).Paint(Moonlight).Glowing(0.7f);
}

Shape Cloud() {
    return (Sphere(0.15f, 7) + Sphere(0.11f, 6).Move(0.18f, -0.03f, 0).Pair()).Paint(Afterglow);
}

Shape Crest(int step) {
    // The radius grows from 0.28 to 0.46 over the steps. Cloud, stars and ring take their places
    // from it, so they keep to the moon's edge as it grows.
    const float radius = 0.28f + 0.06f * float(step);
    Shape crest = Moon(radius).Turn(0, 0, 50);
    if (step >= 1) crest += Cloud().Move(0, -radius * 0.8f, -0.08f);
    if (step >= 2) crest += Twinkle(0.17f).Move(radius + 0.16f, 0.15f, 0).Pair();
    if (step >= 3) crest += Band(0.05f, radius + 0.16f, 0.035f).Paint(Afterglow).Glowing();
    // Raising the moon by its radius puts its lowest point on the pivot, so the tilt swings it
    // about its foot.
    return crest.Move(0, radius, 0).Turn(50, 0, 0).Move(0, 0.3f, 0.3f);
}

}  // namespace

HeroModel Duskar() {
    const Shape arm{Forearm(0.46f, 0.35f).Gradient(Night.Darker(0.2f), Night.Lighter(0.08f), axis::Forward),
                    Bracelet(Sphere(0.18f, 6), 9, -0.14f, 0.35f).Paint(Down),
                    Twinkle(0.12f).Turn(90, 0, 0).Move(0, 0.47f, -1.15f).Row(2, {0, -0.04f, 0.42f}),
                    Wing(0.85f).Turn(0, -12, 26).Move(0.2f, 0.24f, -0.55f).Pair()};
    // The sphere repeats the last point of the curve; move one and the other must follow.
    const Shape feeler =
        Tube(Curve({{0.12f, 0.4f, -0.3f}, {0.25f, 0.85f, -0.3f}, {0.55f, 1.05f, -0.2f}}, 3), 0.04f, 0.025f, 4)
            .Paint(Down) +
        Sphere(0.1f, 6).Move(0.55f, 1.05f, -0.2f).Paint(Moonlight).Glowing();
    // The strike curls of -0.05 bend the fingers slightly back, by 3.1 degrees at the root. Joints
    // clamps the curl before it narrows the fan, so the spread of 19 applies in full.
    return {
        .color = Twilight,
        .accent = Moonlight,
        .crumb = Twinkle(0.75f).Paint(Afterglow),
        .rest = {.lift = 28, .curl = {0.02f, 0.1f, 0.22f, 0.36f}, .spread = 8, .thumbCurl = 0.3f},
        .strike = {.lift = 10, .roll = -12, .curl = {-0.05f, -0.05f, -0.05f, -0.05f}, .spread = 19},
        .hand =
            arm +
            BareHand({.palm = Night, .finger = {Lerp(Night, Twilight, 0.5f), Twilight, Afterglow}, .plumpness = 0.9f}),
        .armour = {Wing(0.68f).Turn(0, 35, 20).Move(0.22f, 0.25f, -0.95f).Pair(), feeler.Pair(),
                   Bracelet(Twinkle(0.2f), 7, -1.35f, 0.58f) +
                       Band(-1.35f, 0.44f, 0.07f).Paint(Afterglow).Glowing(0.6f)},
        .weapon = EachStep(Crest),
        .shots = {Star(0.42f, 0.18f, 4, 0.4f).Paint(Twilight).Glowing(0.3f) +
                  Twinkle(0.3f).Scale(1, 1, 1.4f).Turn(0, 0, 45)},
    };
}

}  // namespace models
