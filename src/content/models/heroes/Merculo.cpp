/*
 * Builds a juggler's hand in bright panels and bands. Striped colours faces by their angle round
 * the y axis, and Club by their height, so both work on a shape that still stands upright at the
 * origin; turning and moving come afterwards. Prop picks the weapon for one step from balls, clubs
 * and a hoop, and Club also serves as the shot. Merculo replaces the plain forearm with a striped
 * puff of its own.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Cherry = Color::Hex(0xF2367E), Lemon = Color::Hex(0xFFDD3C), Milk = Color::Hex(0xFFFFFF);
constexpr Color Azure = Color::Hex(0x35B4FF), Grape = Color::Hex(0x7B45E0);

/// Paints the panels of something round, like a circus tent.
Shape Striped(const Shape& shape, int panels, Color a, Color b) {
    return shape.PaintFaces([=](Vec3 p) {
        // Half a panel is added so that a panel, not a border, is centred on x. With 8 panels, 0
        // degrees gives 8.5, an even 8 and colour b, while 45 degrees gives 9 and colour a. The
        // number of panels must be even, or two neighbours opposite x would share a colour.
        return FloorToInt((Degrees(std::atan2(p.z, p.x)) + 360) * float(panels) / 360 + 0.5f) % 2 ? a : b;
    });
}

Shape Club() {
    const Outline profile{{0, -0.7f},    {0.12f, -0.64f}, {0.06f, -0.52f}, {0.08f, -0.15f}, {0.2f, 0.12f},
                          {0.25f, 0.3f}, {0.21f, 0.48f},  {0.1f, 0.68f},   {0, 0.7f}};
    // The limits follow the profile: the handle lies below -0.15 and the widest part between 0.12
    // and 0.48. Changing the profile means changing these as well.
    return Lathe(profile, 8, 70).PaintFaces([](Vec3 p) {
        return p.y < -0.15f ? Azure : p.y > 0.12f && p.y < 0.48f ? Cherry : Milk;
    });
}

/// What the juggler balances on the back of the hand.
Shape Prop(int step) {
    const Shape ball = Striped(Sphere(0.26f, 8), 8, Azure, Milk).Turn(20, 0, 25);
    const Shape hoop = Striped(Torus(0.5f, 0.07f, 14, 4), 14, Lemon, Cherry).Turn(70, 0, 0);
    // After scaling and moving, the handle's end lies at about -0.1, so the later turns about the
    // origin spread the clubs from near their lower ends.
    const Shape club = Club().Scale(0.75f).Move(0, 0.42f, 0);
    // All four props are built on each call and one is chosen, so the step must lie between 0 and
    // 3. Each entry is a complete weapon, not an addition to the one before.
    const std::array<Shape, 4> props{ball.Move(0, 0.22f, 0), club,
                                     club.Turn(0, 0, 28).Pair() + ball.Scale(0.75f).Move(0, 0.2f, -0.15f),
                                     Shape{club.Turn(0, 0, 48).Pair(), hoop.Move(0, 0.55f, 0.1f),
                                           Star(0.32f, 0.24f).Move(0, 0.55f, 0.1f).Paint(Lemon).Glowing(0.6f)}};
    // The ball of step 0 stays upright and sits further forward. The clubs are tilted 55 degrees
    // towards the fingers.
    return props[step].Turn(step ? 55 : 0, 0, 0).Move(0, step ? 0.36f : 0.24f, step ? 0.2f : 0.45f);
}

Shape Tail(Color color) {
    return Tube(Curve({{0, 0, 0}, {0.3f, 0.35f, 0}, {0.62f, 0.42f, 0}, {0.78f, 0.2f, 0}}, 2), 0.2f, 0.03f, 6)
               .Paint(color) +
           Sphere(0.12f, 7).Move(0.8f, 0.1f, 0).Paint(Lemon);
}

}  // namespace

HeroModel Merculo() {
    // Painted while it stands along y, since Striped measures its angle round that axis, and laid
    // along the forearm only when the hand is put together. Sleeve would turn it before the
    // stripes could be painted.
    const Shape puff = Striped(Lathe({{0, -1.6f},
                                      {0.36f, -1.52f},
                                      {0.58f, -1.25f},
                                      {0.6f, -0.9f},
                                      {0.45f, -0.5f},
                                      {0.3f, -0.25f},
                                      {0.28f, 0.05f}},
                                     12),
                               12, Cherry, Lemon);
    const Shape ruff = Bracelet(Sphere(0.15f, 6).Scale(1, 1.7f, 0.9f), 11, -0.16f, 0.44f).Paint(Milk);
    // The two tails differ in colour, so the second is mirrored by hand where Pair would repeat
    // the first one's colour. At rest the ring and little fingers are folded and the other two
    // straight; the strike opens all four.
    return {
        .color = Cherry,
        .accent = Lemon,
        .crumb = Striped(Sphere(0.45f, 6), 6, Azure, Lemon),
        .rest = {.lift = 34, .curl = {0, 0, 0.95f, 0.95f}, .spread = 17, .thumbCurl = 0.85f},
        .strike = {.lift = 2, .roll = -15, .curl = {0.1f, 0.1f, 0.1f, 0.1f}, .spread = 14},
        .hand = {BareHand({.palm = Grape, .finger = {Grape, Milk, Cherry}, .plumpness = 0.98f}), puff.Turn(90, 0, 0),
                 ruff},
        .armour = {Sphere(0.15f, 7).Move(0, 0.54f, -1.3f).Row(2, {0, 0.06f, 0.4f}).Paint(Azure),
                   (Tail(Grape) + Tail(Azure).Mirror()).Scale(1.15f).Move(0, 0.3f, -0.65f),
                   Bracelet(Star(0.22f, 0.14f), 7, -1.42f, 0.62f).Paint(Lemon).Glowing(0.4f)},
        .weapon = EachStep(Prop),
        .shots = {Club().Scale(0.62f)},
    };
}

}  // namespace models
