/*
 * Describes the fish pet at its four evolutions. GlubLook gathers body, belly, side fins, tail and
 * spots into five channels, matched by position with the five tints in Glub; eyes, lips, lure and
 * crown are details with their own paint. The side fins and the tail group carry bones, whose
 * pivots in Glub must stay near the roots of those parts.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Pearl = Color::Hex(0xF6F0FF), Lips = Color::Hex(0xFF7A8A);

/// A fan that opens to the right, swept back a little.
Shape Fin(float size) {
    // The edge that joins the body lies on x = 0, so scaling and turning leave the root in place.
    const Outline fan = {{0, -0.08f}, {0.2f, -0.14f}, {0.28f, -0.04f}, {0.26f, 0.08f}, {0.16f, 0.14f}, {0, 0.08f}};
    return Extrude(fan, 0.035f, 0.015f).Scale(size).Turn(0, -35, 0).Turn(0, 0, -20);
}

PetLook GlubLook(int evolution) {
    const Shape body = Sphere(0.4f, 14).Scale(1, 0.92f, 1.05f).Move(0, 0.46f, 0);
    const Shape belly = Sphere(0.3f, 12).Scale(0.9f, 0.7f, 0.8f).Move(0, 0.32f, 0.14f);
    const float finSize = 1 + 0.08f * float(evolution);
    // With the growth factor this runs from 0.8 to 0.992 of the outline's size.
    const Shape fin = Fin(0.8f * finSize).Move(0.3f, 0.42f, 0);
    // The outline opens along +x; the turn of 90 degrees about y swings that to -z, behind the
    // body.
    Shape tail = Extrude({{0, 0}, {0.22f, 0.2f}, {0.14f, 0}, {0.22f, -0.2f}}, 0.04f, 0.015f)
                     .Scale(finSize)
                     .Turn(0, 90, 0)
                     .Move(0, 0.46f, -0.38f);
    // The back fin, and later the crest, are added to the tail so as to share its tint. They also
    // get its bone, and so swing with it about the same pivot.
    if (evolution >= 1)
        tail += Extrude({{-0.18f, 0}, {-0.06f, 0.22f}, {0.1f, 0.1f}, {0.16f, 0}}, 0.035f, 0.012f)
                    .Turn(0, 90, 0)
                    .Move(0, 0.82f, -0.04f);
    // A crest of fin spines down the back, longer at each step.
    if (evolution >= 2)
        tail += Spines({0, 0.8f, -0.16f}, {0, 0.56f, -0.4f}, {0, 0.6f, -1}, evolution + 1, 0.16f, palette::White);
    // Stays empty at evolution 0, yet its channel is still listed, which keeps five channels for
    // five tints.
    Shape spots;
    // A spot is flattened along z and set out at 0.4 to lie against the body, and then copied
    // round the y axis: four are 90 degrees apart, six are 60. The height comes last, as the
    // copies turn about the origin.
    if (evolution >= 1)
        spots = Sphere(0.07f, 8)
                    .Scale(1, 1, 0.3f)
                    .Move(0, 0, 0.4f)
                    .Turn(0, 60, 0)
                    .Around(evolution >= 2 ? 6 : 4)
                    .Scale(1.02f)
                    .Move(0, 0.58f, 0);

    Shape details = Eyes({0, 0.55f, 0.33f}, 0.1f, 0.3f) +
                    Torus(0.055f, 0.022f, 10, 4).Turn(90, 0, 0).Move(0, 0.36f, 0.41f).Paint(Lips);
    // A lure that curls forward from the brow, with a glowing bulb.
    if (evolution >= 2)
        details += Tube(Curve({{0, 0.8f, 0.2f}, {0, 1.02f, 0.3f}, {0, 1.0f, 0.5f}}), 0.025f, 0.015f).Paint(Lips) +
                   Sphere(0.06f, 8).Move(0, 0.96f, 0.54f).Paint(Pearl).Glowing(0.9f);
    if (evolution >= 1)
        details += Sphere(0.05f, 6).Move(0.05f, 1.0f, 0.2f).Paint(Pearl.WithAlpha(1)).Glowing(0.3f) +
                   Sphere(0.035f, 6).Move(-0.04f, 1.12f, 0.16f).Paint(Pearl).Glowing(0.3f);
    if (evolution >= 3) {
        // The prong stands on the origin, so that its tilt and its scaling leave the foot where it
        // is. The side prongs lean inwards, and the middle one is 0.24 tall against 0.2.
        const Shape prong = Spike({}, {0, 0.2f, 0}, 0.05f).Paint(Lips.Lighter(0.2f)) +
                            Sphere(0.04f, 6).Move(0, 0.2f, 0).Paint(Pearl).Glowing(0.5f);
        details += prong.Turn(0, 0, 25).Move(0.1f, 0.82f, 0.1f).Pair() + prong.Scale(1.2f).Move(0, 0.84f, 0.14f);
        details += Aura(0.55f);
    }
    return {.channels = {Pale(body), Pale(belly, 0.05f),
                         Pale(fin.Bone(petbone::Right) + fin.Mirror().Bone(petbone::Left), 0.1f),
                         Pale(tail.Bone(petbone::Tail), 0.1f), Pale(spots, 0)},
            .details = details};
}

}  // namespace

// The second pivot belongs to the left fin at -x and the third to the right one, as with the bones
// in GlubLook.
PetModel Glub() {
    return {
        .name = "Glub",
        .tints = {Color::Hex(0x45C8F0), Color::Hex(0xE8FBFF), Color::Hex(0xFF8A5C), Color::Hex(0xFF6B8B),
                  Color::Hex(0x2C8BE0)},
        .pivots = {Vec3(0, 0.46f, 0), Vec3(-0.36f, 0.42f, 0), Vec3(0.36f, 0.42f, 0), Vec3(0, 0.46f, -0.36f)},
        .mouth = {0, 0.38f, 0.48f},
        .crown = {0, 0.86f, 0},
        .paw = {0.44f, 0.3f, 0.12f},
        .back = {0, 0.55f, -0.4f},
        .flap = 35,
        .evolutions = {GlubLook(0), GlubLook(1), GlubLook(2), GlubLook(3)},
    };
}

}  // namespace models
