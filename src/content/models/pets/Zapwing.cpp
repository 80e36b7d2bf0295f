/*
 * Builds the bat pet's four evolutions and packs them with its tints, bone pivots and attachment
 * points. The wing and bolt helpers give the shapes, and `ZapwingLook` sizes them by evolution and
 * sorts them into four channels in the order of the tints: body, belly, wings, tail. Parts with
 * colours of their own go into `details`.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Spark = Color::Hex(0xFFE93B);

/// A scalloped wing spreading to the right from the shoulder.
Shape BatWing(int evolution) {
    // Runs from 0.42 at evolution 0 to 0.6 at evolution 3. The points beyond the root take a share
    // of it, so the scallops stretch with the wing while the root stays 0.2 tall.
    const float reach = 0.42f + 0.06f * float(evolution);
    const Outline outline = {{0, 0.1f},
                             {reach * 0.5f, 0.2f},
                             {reach, 0.16f},
                             {reach * 0.92f, -0.04f},
                             {reach * 0.7f, 0.02f},
                             {reach * 0.55f, -0.12f},
                             {reach * 0.32f, -0.02f},
                             {0, -0.1f}};
    Shape wing = Extrude(outline, 0.035f, 0.015f).Turn(0, -25, 12);
    // The claw starts at the outline's tip and needs the same turn as the wing, or it would come
    // away from it.
    if (evolution >= 2) wing += Spike({reach, 0.16f, 0}, {reach + 0.1f, 0.24f, 0}, 0.025f).Turn(0, -25, 12);
    // This is the right wing's pivot in `Zapwing`, so the wing flaps from its shoulder; the
    // mirrored one meets the left pivot at -0.3.
    return wing.Move(0.3f, 0.5f, -0.04f);
}

Shape Bolt(float size) {
    const Outline bolt = {{0.02f, 0.3f}, {-0.1f, 0.02f}, {0, 0.04f},   {-0.06f, -0.3f},
                          {0.1f, 0.06f}, {0, 0.04f},     {0.08f, 0.3f}};
    return Extrude(bolt, 0.05f, 0.015f).Scale(size);
}

PetLook ZapwingLook(int evolution) {
    const Shape body =
        Sphere(0.36f, 14).Scale(1, 1.02f, 0.95f).Move(0, 0.46f, 0) +
        Cone(0.1f, 0.28f + 0.03f * float(evolution), 8).Scale(1, 1, 0.6f).Turn(0, 0, -18).Move(0.16f, 0.74f, 0).Pair();
    const Shape belly = Sphere(0.24f, 12).Scale(1, 1.1f, 0.45f).Move(0, 0.4f, 0.24f);
    const Shape wing = BatWing(evolution);
    // The two turns are separate because their order counts: the bolt is first swung a quarter
    // turn about y and then tilted.
    const Shape tail = Bolt(0.8f + 0.15f * float(evolution)).Turn(0, 90, 0).Turn(-30, 0, 0).Move(0, 0.26f, -0.4f);

    Shape details = Eyes({0, 0.56f, 0.3f}, 0.09f, 0.24f) + Smile({0, 0.42f, 0.34f}, 0.1f) +
                    Spike({0.035f, 0.41f, 0.34f}, {0.035f, 0.35f, 0.35f}, 0.018f, 4).Pair().Paint(palette::White);
    details += Cone(0.055f, 0.16f, 6)
                   .Scale(1, 1, 0.5f)
                   .Turn(0, 0, -18)
                   .Move(0.16f, 0.76f, 0.03f)
                   .Pair()
                   .Paint(Color::Hex(0xFF9BD2));
    // A bolt on the chest and lightning horns between the ears, which grow; then a row of sparks down the back.
    if (evolution >= 1)
        details += Bolt(0.3f).Move(0, 0.45f, 0.36f).Paint(Spark).Glowing(0.6f) +
                   Horns({0, 0.8f, 0.04f}, 0.13f + 0.05f * float(evolution - 1), 0.12f, Spark).Glowing(0.5f);
    // `evolution + 1` gives three spines at evolution 2 and four at evolution 3, closer together
    // over the same stretch of back.
    if (evolution >= 2)
        details +=
            Spines({0, 0.78f, -0.18f}, {0, 0.44f, -0.36f}, {0, 0.4f, -1}, evolution + 1, 0.14f, Color::Hex(0x3A2A8C));
    if (evolution >= 3)
        details += Sphere(0.05f, 6).Move(0.24f, 0.98f, 0).Pair().Paint(Spark).Glowing(1) +
                   Torus(0.16f, 0.025f, 14, 4).Turn(0, 0, 0).Move(0, 1.0f, 0).Paint(Spark).Glowing(0.8f) + Aura(0.6f);
    // The wings share a channel but flap on different bones, so each takes its bone before they
    // are joined.
    return {.channels = {Pale(body), Pale(belly, 0.05f),
                         Pale(wing.Bone(petbone::Right) + wing.Mirror().Bone(petbone::Left), 0.25f),
                         Pale(tail.Bone(petbone::Tail), 0.1f).Glowing(0.3f)},
            .details = details};
}

}  // namespace

PetModel Zapwing() {
    return {
        .name = "Zapwing",
        .tints = {Color::Hex(0x9A6BFF), Color::Hex(0xE6DBFF), Color::Hex(0x5B3FC4), Color::Hex(0xFFD93B)},
        .pivots = {Vec3(0, 0.46f, 0), Vec3(-0.3f, 0.5f, -0.04f), Vec3(0.3f, 0.5f, -0.04f), Vec3(0, 0.3f, -0.34f)},
        .mouth = {0, 0.4f, 0.42f},
        .crown = {0, 0.82f, 0},
        .paw = {0.34f, 0.3f, 0.14f},
        .back = {0, 0.5f, -0.36f},
        .flap = 45,
        .evolutions = {ZapwingLook(0), ZapwingLook(1), ZapwingLook(2), ZapwingLook(3)},
    };
}

}  // namespace models
