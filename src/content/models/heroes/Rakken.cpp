/*
 * Builds a dragon-like hero from primitive shapes, with fins, curved horns and scales as the
 * repeated motifs. Rakken() puts the parts into a HeroModel and passes Eye to EachStep, so the
 * weapon is a function of the step. Fin and Horn are used by the hand, the armour and the weapon
 * alike, so a change to either alters several parts. The shot is a single slash that does not
 * depend on the step.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Jade = Color::Hex(0x3DC94F), Moss = Color::Hex(0x178F52), Lime = Color::Hex(0xB6F24A);
constexpr Color Ivory = Color::Hex(0xFFF6DC), Ember = Color::Hex(0xFF7B2E), Amber = Color::Hex(0xFFD04A);

/// One spine of a crest that runs along z.
Shape Fin(float height) {
    // The base lies on y = 0 and the tip at y = 1, so `height` is the finished height and scaling
    // leaves the base in place.
    return Extrude({{-0.3f, 0}, {0.45f, 0}, {0.2f, 0.55f}, {-0.55f, 1}, {-0.25f, 0.45f}}, 0.3f, 0.13f)
        .Gradient(Ember, Amber)
        .Turn(0, -90, 0)
        .Scale(height);
}

// The gradient runs from the first point of the bend to the last, so the path must not be empty
// and its two ends must differ.
Shape Horn(const Path& bend, float radius) {
    return Tube(Curve(bend, 2), radius, 0.01f, 5).Gradient(Amber.Lighter(0.4f), Ivory, bend.back() - bend.front());
}

// The tube follows the same three points as the skin's upper edge; move them together. Both are
// drawn upright and then laid flat by the final turn.
Shape Wing() {
    const Shape skin = Extrude({{0, 0.2f},
                                {0.45f, 0.45f},
                                {1, 0.1f},
                                {0.68f, -0.02f},
                                {0.7f, -0.4f},
                                {0.38f, -0.25f},
                                {0.2f, -0.55f},
                                {0, -0.3f}},
                               0.05f);
    return (skin.Gradient(Ember, Amber, axis::Right) +
            Tube({{0, 0.2f, 0}, {0.45f, 0.45f, 0}, {1, 0.1f, 0}}, 0.07f, 0.03f, 5).Paint(Moss))
        .Turn(90, 0, 0);
}

/// The dragon's eye on the back of the hand, and the horns that grow round it.
Shape Eye(int step) {
    // The dome is 0.24 * 0.6 = 0.144 high and the pupil reaches 0.115 + 0.05 = 0.165, so the slit
    // stands clear of the surface.
    const Shape eye{Dome(0.24f, 10).Scale(1, 0.6f, 1).Paint(Amber).Glowing(0.6f),
                    Torus(0.25f, 0.06f, 10, 4).Paint(Moss),
                    Sphere(0.05f, 6).Scale(1, 1, 3.4f).Move(0, 0.115f, 0).Paint(Moss.Darker(0.7f))};
    Shape crown = eye.Scale(0.85f + 0.1f * float(step)).Move(0, 0.25f, 0.55f);
    // Each test adds to the crown, so step 3 carries the horns and fins of steps 1 and 2 as well.
    if (step >= 1) crown += Horn({{0.3f, 0.2f, 0.4f}, {0.45f, 0.45f, 0.25f}, {0.42f, 0.7f, 0}}, 0.11f).Pair();
    if (step >= 2) crown += Fin(0.42f).Turn(0, 180, -55).Move(0.4f, 0.12f, 0.75f).Pair();
    if (step >= 3) crown += Horn({{0, 0.2f, 0.88f}, {0, 0.5f, 1.1f}, {0, 0.9f, 1.12f}}, 0.14f).Glowing(0.4f);
    return crown;
}

/// A crescent in the xy plane that bulges along y, the way a slash is turned to fly.
Shape Slash() {
    // The inner arc runs backwards, from 140 to 40 degrees, so that its points continue the outer
    // arc as one closed loop. At the middle the crescent is 0.32 - 0.02 = 0.30 thick.
    Outline crescent = Arc(0.62f, 0, 180, 10, {0, -0.3f});
    for (Vec2 point : Arc(0.72f, 140, 40, 7, {0, -0.7f})) crescent.push_back(point);
    return Extrude(crescent, 0.16f, 0.06f).Gradient(Jade, Lime.Lighter(0.6f)).Glowing(0.7f);
}

}  // namespace

HeroModel Rakken() {
    const Shape scale = Sphere(0.17f, 5).Scale(1, 0.35f, 1.25f).Turn(12, 0, 0).Gradient(Lime, Jade, axis::Forward);
    // Eight scales sit 45 degrees apart, so turning the second bracelet by 22 sets its scales in
    // the gaps of the first.
    const Shape arm{Forearm(0.5f, 0.37f, 12).Gradient(Moss, Jade), Bracelet(scale, 8, -0.62f, 0.44f),
                    Bracelet(scale, 8, -0.95f, 0.48f).Turn(0, 0, 22), Strap(-0.18f, 0.47f, 0.26f, 12).Paint(Ember),
                    Fin(0.42f).Move(0, 0.42f, -1.2f).Row(2, {0, -0.03f, 0.5f})};
    return {
        .color = Lime,
        .accent = Jade,
        .crumb = Fin(0.9f).Gradient(Jade, Lime),
        .rest = {.lift = 32, .roll = 14, .curl = {0.2f, 0.17f, 0.2f, 0.25f}, .spread = 15},
        .strike = {.lift = -8, .roll = -35, .curl = {0.45f, 0.45f, 0.45f, 0.45f}, .spread = 12, .thumbCurl = 0.5f},
        .hand = arm + BareHand({.palm = Jade,
                                .finger = {Jade, Jade.Lighter(0.12f), Lime},
                                .plumpness = 0.95f,
                                .tip = Horn({{0, 0.03f, 0}, {0, 0.04f, 0.24f}, {0, -0.08f, 0.48f}}, 0.11f)}),
        .armour = {Bracelet(Spike({}, {0, 0.26f, -0.06f}, 0.1f, 5), 7, -0.18f, 0.45f).Paint(Ivory),
                   Wing().Scale(0.8f).Turn(0, 0, 32).Move(0.36f, 0.2f, -0.85f).Pair(),
                   Horn({{0.25f, 0.3f, -1.3f}, {0.5f, 0.6f, -1.45f}, {0.4f, 1, -1.55f}}, 0.16f).Pair() +
                       Band(-1.32f, 0.48f, 0.08f, 12).Paint(Amber)},
        .weapon = EachStep(Eye),
        .shots = {Slash()},
    };
}

}  // namespace models
