/*
 * Builds four heroes by a shorter recipe than the others. Each models one ornament standing on the
 * origin along y, and Ridge turns it into the three armour steps. Three of them pass the same
 * ornament to Fanned for the weapon, while Rokuren lays out swords instead. Crumb and shots are
 * left empty in all four, so code that uses these models must cope with that.
 */
#include "content/models/heroes/HeroModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

// The heroes nobody can unlock. They borrow their shots.

constexpr Color Snow = Color::Hex(0xFFFFFF), Gold = Color::Hex(0xFFC233);

/// A fan of `count` copies that stands on the back of the hand.
Shape Fanned(const Shape& blade, int count) {
    Shape fan;
    // Angles are centred on zero: four copies stand at -45, -15, 15 and 45 degrees, and a single
    // one stands straight. The division is done in floats, since whole numbers would lose the half
    // step for even counts. A count of zero gives an empty shape.
    for (int i = 0; i < count; ++i) fan += blade.Turn(25, 0, 30 * (float(i) - float(count - 1) / 2));
    return fan.Move(0, 0.15f, 0.5f);
}

/// Three pairs of one ornament along the forearm, each larger than the last.
std::array<Shape, UpgradeSteps> Ridge(const Shape& ornament) {
    // Scaling and leaning happen about the ornament's foot at the origin, so pairs of different
    // sizes still stand at the same height and distance from the middle.
    const auto pair = [&](float z, float size) {
        return ornament.Scale(size).Turn(-15, 0, -38).Move(0.26f, 0.3f, z).Pair();
    };
    // Each entry holds only its own pair, because Dressed adds up the entries below the armour
    // step. Repeating earlier pairs here would draw them twice.
    return {pair(-0.6f, 0.75f), pair(-0.95f, 0.95f), pair(-1.3f, 1.15f)};
}

}  // namespace

HeroModel Glace() {
    constexpr Color Ice = Color::Hex(0x9FE6FF), Deep = Color::Hex(0x4DA3F0);
    const Shape icicle = Crystal(0.14f, 0.8f, 5).Move(0, 0.3f, 0).Gradient(Deep, Snow).Glowing(0.3f);
    // The weapon's lambda captures the local icicle by reference. That holds because EachStep
    // calls it for all four steps before it returns and keeps only the shapes.
    return {
        .color = Ice,
        .accent = Snow,
        .rest = {.lift = 30, .curl = {0.1f, 0.1f, 0.1f, 0.1f}, .spread = 12},
        .strike = {.lift = 10, .curl = {0.6f, 0.6f, 0.6f, 0.6f}, .thumbCurl = 0.6f},
        .hand = {BareHand(
                     {.palm = Ice, .finger = {Ice, Ice.Lighter(0.4f), Snow}, .plumpness = 1.1f, .chiselled = true}),
                 Forearm(0.54f, 0.4f, 7).Faceted().Gradient(Deep, Ice, axis::Forward),
                 Bracelet(Sphere(0.22f, 6), 8, -0.18f, 0.38f)},
        .armour = Ridge(icicle),
        .weapon = EachStep([&](int step) { return Fanned(icicle, step + 1); }),
    };
}

HeroModel Rokuren() {
    constexpr Color Lacquer = Color::Hex(0x3A2748), Blossom = Color::Hex(0xFF9CC6);
    const Shape sword{Tube(Curve({{0, 0.3f, 0}, {0, 0.9f, 0.03f}, {0, 1.4f, -0.1f}}, 2), 0.09f, 0.04f, 4).Paint(Snow),
                      Cylinder(0.15f, 0.05f, 0, 8).Move(0, 0.32f, 0).Paint(Gold),
                      Rod({}, {0, 0.3f, 0}, 0.06f, 6).Paint(Blossom)};
    const Shape flower =
        Sphere(0.14f, 5).Scale(1, 0.4f, 1).Move(0, 0, 0.16f).Around(5).Paint(Blossom) + Dome(0.09f, 5).Paint(Gold);
    // One plate and its trim run from z = -1.33 to -1. Rows 0.38 apart therefore leave a gap of
    // 0.05 before the next plate.
    const Shape lame =
        Strap(-1.2f, 0.56f, 0.26f, 8).Paint(Lacquer) + Sleeve({{0.55f, -1.08f}, {0.53f, -1}}, 8).Paint(Blossom);
    // The flower on the back of the hand is tied to the wrist bone, so that it follows the lift
    // and roll of the hand.
    return {
        .color = Blossom,
        .accent = Snow,
        .rest = {.lift = 22, .roll = 25, .spread = 0, .thumbCurl = 0.6f},
        .strike = {.lift = -10, .roll = 60, .spread = 0, .thumbCurl = 0.6f},
        .hand = {BareHand({.palm = Lacquer, .finger = {Lacquer, Snow, Snow}}), Forearm().Paint(Snow),
                 lame.Row(3, {0, 0, 0.38f}), flower.Move(0, 0.27f, 0.5f).Bone(bone::Wrist)},
        .armour = Ridge(flower.Move(0, 0.2f, 0)),
        .weapon = EachStep([&](int step) {
            // Moving the sword down by 0.45 before the turn puts the pivot just past the guard, at
            // every scale used here. The mirrored swords of the later steps cross at that point.
            const Shape drawn = sword.Scale(1 + 0.08f * float(step)).Move(0, -0.45f, 0).Turn(90, 25, 0);
            const Shape swords = step ? drawn.Pair() : drawn;
            // The whole-number divisions give 0, 0, 1 and 2 rows of flowers for steps 0 to 3.
            return (swords + flower.Scale(0.7f).Move(0.4f, 0.1f, 0.3f).Pair().Row(step / 2 + step / 3, {0, 0, -0.6f}))
                .Move(0, 0.34f, 0.5f);
        }),
    };
}

HeroModel Onyxar() {
    constexpr Color Basalt = Color::Hex(0x3B3347), Lava = Color::Hex(0xFF6A1F);
    // The profile rises to a rim at 0.42 and dips to 0.36 in the middle, which makes a crater for
    // the glowing cone to stand in.
    const Shape vent = Lathe({{0.24f, 0}, {0.12f, 0.42f}, {0, 0.36f}}, 6).Faceted().Paint(Basalt) +
                       Cone(0.11f, 0.36f, 6).Move(0, 0.38f, 0).Gradient(Lava, Gold).Glowing();
    // The strike names no curl, so the fingers open straight. That also widens the fan: the index
    // finger goes from 16 * 1.5 * 0.55 = 13.2 degrees at rest to 24.
    return {
        .color = Lava,
        .accent = Gold,
        .rest = {.lift = 26, .curl = {0.45f, 0.45f, 0.45f, 0.45f}, .spread = 16, .thumbCurl = 0.3f},
        .strike = {.lift = 40, .spread = 16},
        .hand = {BareHand({.palm = Basalt, .finger = {Basalt, Basalt, Lava}, .plumpness = 1.25f, .chiselled = true}),
                 Forearm(0.6f, 0.42f, 7).Faceted().Paint(Basalt), Band(-0.1f, 0.42f, 0.08f, 7).Paint(Lava).Glowing(),
                 Band(-0.8f, 0.52f, 0.06f, 7).Paint(Lava).Glowing()},
        .armour = Ridge(vent),
        .weapon = EachStep([&](int step) { return Fanned(vent, step + 1); }),
    };
}

HeroModel Gomuro() {
    constexpr Color Berry = Color::Hex(0xFF5FA8), Mint = Color::Hex(0x6FF0C0);
    // The ball reaches down to 0.42 and the stick up to 0.5, so the two overlap and show no gap.
    const Shape lolly = Rod({}, {0, 0.5f, 0}, 0.035f, 5) + Sphere(0.18f, 8).Move(0, 0.6f, 0).Gradient(Mint, Gold);
    return {
        .color = Berry,
        .accent = Mint,
        .rest = {.lift = 30, .curl = {0.05f, 0.15f, 0.05f, 0.15f}, .spread = 16},
        .strike = {.lift = 5, .curl = {0.7f, 0.7f, 0.7f, 0.7f}, .thumbCurl = 0.7f},
        .hand = {BareHand(
                     {.palm = Berry, .finger = {Berry, Berry.Lighter(0.25f), Berry.Lighter(0.5f)}, .plumpness = 1.25f}),
                 Forearm().Gradient(Gold, Berry, axis::Forward), Band(-0.16f, 0.42f, 0.16f).Paint(Mint)},
        .armour = Ridge(lolly),
        .weapon = EachStep([&](int step) { return Fanned(lolly, step + 1); }),
    };
}

}  // namespace models
