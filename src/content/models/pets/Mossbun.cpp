/*
 * Describes the leafy rabbit pet at its four evolutions. MossbunLook adds ears that lengthen, a
 * sprout, a collar, a flower and antlers as the evolution rises. It returns five channels in the
 * order of the tints in Mossbun, and details in fixed colours. The ears have a bone each, and the
 * sprout and flower share the Tail bone, which turns about a pivot on the crown of the head.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Nose = Color::Hex(0xFF6F91), Pollen = Color::Hex(0xFFE45C), Twig = Color::Hex(0x9A5B2E);

/// A leaf along +y, tipped by `lean` degrees about z.
Shape Leaf(float length, float lean) {
    // The sphere is 0.2 across, so this scale makes the leaf `length` tall. Its foot is put on the
    // origin before it leans.
    return Sphere(0.1f, 8).Scale(0.55f, length / 0.2f, 0.18f).Move(0, length / 2, 0).Turn(0, 0, lean);
}

/// Standing from the top of the head, leaning out to the right.
Shape Ear(int evolution) {
    // Runs from 0.42 to 0.54. Lifting by half the length keeps the root in place, so longer ears
    // grow upwards from the same spot.
    const float length = 0.42f + 0.04f * float(evolution);
    return Capsule(0.1f, length, 10)
        .Scale(1, 1, 0.55f)
        .Move(0, length / 2, 0)
        .Turn(0, 0, -16)
        .Move(0.15f, 0.76f, -0.04f);
}

Shape InnerEar(int evolution) {
    // Grows by the same 0.04 as the ear, and so stays 0.12 shorter. The turn and the last move
    // must match those in Ear.
    const float length = 0.3f + 0.04f * float(evolution);
    return Capsule(0.055f, length, 8)
        .Scale(1, 1, 0.4f)
        .Move(0, length / 2 + 0.05f, 0.045f)
        .Turn(0, 0, -16)
        .Move(0.15f, 0.76f, -0.04f);
}

PetLook MossbunLook(int evolution) {
    const Shape body =
        Sphere(0.38f, 14).Scale(1.05f, 0.92f, 1).Move(0, 0.38f, 0) + Sphere(0.3f, 12).Move(0, 0.66f, 0.04f);
    // The second sphere is the puff of a tail at the back, which shares the belly's tint and has
    // no bone.
    const Shape belly =
        Sphere(0.24f, 12).Scale(1, 1, 0.45f).Move(0, 0.32f, 0.26f) + Sphere(0.09f, 8).Move(0, 0.26f, -0.38f);
    const Shape ears = Ear(evolution).Bone(petbone::Right) + Ear(evolution).Mirror().Bone(petbone::Left);
    const Shape inner = InnerEar(evolution).Bone(petbone::Right) + InnerEar(evolution).Mirror().Bone(petbone::Left);

    Shape sprout = Leaf(0.18f, 35) + Leaf(0.2f, -30);
    // Joined before the sprout moves to the head; the leaves of evolution 3 come after that and
    // carry their own Move.
    if (evolution >= 1) sprout += Leaf(0.24f, 0).Turn(-20, 0, 0);
    sprout = sprout.Move(0, 0.94f, 0.02f);
    Shape petals;
    if (evolution >= 2) {
        const int count = evolution >= 3 ? 7 : 5;
        // Each petal is pushed out by 0.08 before the copies are made, or they would fall on one
        // another at the centre.
        petals = Sphere(0.06f, 8).Scale(1, 0.4f, 1.6f).Move(0, 0, 0.08f).Around(count).Move(0, 1.16f, 0.02f);
    }
    if (evolution >= 3)
        sprout += Leaf(0.16f, 80).Turn(0, 40, 0).Move(0, 0.94f, 0) + Leaf(0.16f, -80).Turn(0, -40, 0).Move(0, 0.94f, 0);
    // A collar of leaves where the head meets the body, fuller at each step.
    Shape collar;
    if (evolution >= 1) {
        const int leaves = evolution >= 3 ? 10 : 7;
        // A turn of 100 degrees lays the leaf outwards and a little down. Its length runs from
        // 0.18 to 0.22.
        collar = Leaf(0.16f + 0.02f * float(evolution), 0).Turn(100, 0, 0).Move(0, 0.46f, 0.2f).Around(leaves);
    }

    Shape details = Eyes({0, 0.7f, 0.28f}, 0.075f, 0.2f) +
                    Sphere(0.04f, 8).Scale(1.3f, 1, 1).Move(0, 0.62f, 0.33f).Paint(Nose) +
                    Smile({0, 0.56f, 0.32f}, 0.08f) +
                    Box({0.07f, 0.06f, 0.03f}, 0.01f).Move(0, 0.53f, 0.325f).Paint(palette::White);
    details +=
        Sphere(0.11f, 8).Scale(1, 0.6f, 1.3f).Move(0.17f, 0.05f, 0.16f).Pair().Paint(palette::White.Darker(0.1f));
    if (evolution >= 1) details += Cheeks({0, 0.6f, 0.3f}, 0.05f, 0.32f);
    if (evolution >= 2) {
        // The flower's heart is a detail for its own colour, but takes the petals' bone to move
        // with them.
        details += Sphere(0.05f, 8).Move(0, 1.17f, 0.02f).Paint(Pollen).Glowing(0.3f).Bone(petbone::Tail);
        // Twig antlers in front of the ears, with a bud on each.
        const float antler = evolution >= 3 ? 0.3f : 0.24f;
        // The bud's place is worked out from the antler's length: 0.24 puts it at (0.16, 1.088,
        // 0.048). Changing the arguments of Horns means changing this too.
        details += Horns({0, 0.86f, 0.12f}, antler, 0.16f, Twig) +
                   Sphere(0.035f, 6)
                       .Move(0.1f + 0.5f * antler / 2, 0.86f + 0.95f * antler, 0.12f - 0.3f * antler)
                       .Pair()
                       .Paint(Pollen)
                       .Glowing(0.4f);
    }
    if (evolution >= 3) details += Aura(0.55f);
    // The collar shares the sprout's tint but is added outside the Bone call, so it stays still on
    // the neck. Petals are empty below evolution 2 and hold their place in the order.
    return {.channels = {Pale(body + ears), Pale(belly, 0.06f), Pale(inner, 0.05f),
                         Pale(sprout.Bone(petbone::Tail) + collar, 0.2f), Pale(petals.Bone(petbone::Tail), 0.05f)},
            .details = details};
}

}  // namespace

PetModel Mossbun() {
    return {
        .name = "Mossbun",
        .tints = {Color::Hex(0x7BD66B), Color::Hex(0xF4F8DC), Color::Hex(0xFFB3C6), Color::Hex(0x2FAE4F),
                  Color::Hex(0xFF7EB6)},
        .pivots = {Vec3(0, 0.4f, 0), Vec3(-0.14f, 0.8f, -0.04f), Vec3(0.14f, 0.8f, -0.04f), Vec3(0, 0.94f, 0)},
        .mouth = {0, 0.58f, 0.42f},
        .crown = {0, 0.94f, 0},
        .paw = {0.36f, 0.3f, 0.14f},
        .back = {0, 0.5f, -0.36f},
        .flap = 18,
        .evolutions = {MossbunLook(0), MossbunLook(1), MossbunLook(2), MossbunLook(3)},
    };
}

}  // namespace models
