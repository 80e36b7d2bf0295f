/*
 * Describes the fox pet with a tail of fire at its four evolutions. One Flame helper makes the
 * tail, the burning ear tips, the tuft on the brow and the sparks, at different sizes. CinderLook
 * sorts the parts into three channels, in the order of the tints in Cinder, and into details with
 * fixed colours. Ears and tail carry bones that turn about the pivots given there.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Ember = Color::Hex(0xFFE066), Char = Color::Hex(0x4A2418);

/// A pointed ear on the right of the head.
Shape FoxEar() {
    return Cone(0.12f, 0.26f, 10).Scale(1, 1, 0.55f).Turn(0, 0, -24).Move(0.17f, 0.82f, -0.02f);
}

/// A flame of `tongues` licks, rising from the origin.
Shape Flame(float size, int tongues) {
    // Zero tongues still gives this core with its one spike, which serves for the small flames.
    Shape flame = Sphere(0.16f, 10).Scale(1, 1.1f, 1).Move(0, 0.12f, 0) + Spike({0, 0.14f, 0}, {0, 0.46f, 0}, 0.13f, 8);
    for (int i = 0; i < tongues; ++i) {
        // Tongues alternate right and left, each 0.03 taller and 0.02 further back than the last.
        // Three of them end at heights 0.34, 0.37 and 0.40.
        const float side = i % 2 ? -1.0f : 1.0f;
        flame += Spike({0.06f * side, 0.12f, 0}, {0.16f * side, 0.34f + 0.03f * float(i), -0.02f * float(i)}, 0.08f, 6);
    }
    // Scaling comes last and about the origin, so the flame grows without leaving its foot.
    return flame.Scale(size);
}

PetLook CinderLook(int evolution) {
    // The legs are part of the body's channel, while the paws go with the muzzle and chest, and so
    // take the second tint.
    const Shape body = Sphere(0.34f, 14).Scale(1, 0.95f, 1.05f).Move(0, 0.34f, -0.04f) +
                       Sphere(0.3f, 14).Move(0, 0.66f, 0.06f) +
                       Capsule(0.07f, 0.2f, 8).Move(0.16f, 0.08f, 0.14f).Pair();
    const Shape muzzle = Sphere(0.17f, 12).Scale(1.1f, 0.72f, 0.9f).Move(0, 0.58f, 0.24f) +
                         Sphere(0.2f, 12).Scale(1, 1.1f, 0.5f).Move(0, 0.34f, 0.2f) +
                         Sphere(0.06f, 8).Move(0.16f, 0.02f, 0.18f).Pair();
    const Shape ears = FoxEar().Bone(petbone::Right) + FoxEar().Mirror().Bone(petbone::Left);
    const Shape innerEars = Cone(0.07f, 0.16f, 8).Scale(1, 1, 0.4f).Turn(0, 0, -24).Move(0.17f, 0.84f, 0.03f);
    // Each evolution adds a fifth to the size and one more tongue, from 1 and one tongue to 1.6
    // and four. The turn leans the flame backwards before it moves to the rump.
    const Shape flame = Flame(1 + 0.2f * float(evolution), evolution + 1).Turn(-55, 0, 0).Move(0, 0.22f, -0.36f);

    Shape details = Eyes({0, 0.7f, 0.3f}, 0.075f, 0.22f) + Sphere(0.045f, 8).Move(0, 0.62f, 0.39f).Paint(palette::Ink) +
                    Smile({0, 0.53f, 0.35f}, 0.09f);
    // These are pale with a fixed tint, so they stay dark brown whatever the channel tints are.
    // They carry the same bones as the ears so as not to part from them.
    details += Pale(innerEars.Bone(petbone::Right) + innerEars.Mirror().Bone(petbone::Left)).Tint(Color::Hex(0x5A2A1A));
    if (evolution >= 1) {
        details +=
            Sphere(0.12f, 8).Scale(1, 1.3f, 1).Move(0, 0.3f, -0.34f).Paint(Ember).Glowing(0.8f).Bone(petbone::Tail);
        // The ears' tips catch fire.
        const Shape tip = Flame(0.28f, 0).Turn(0, 0, -24).Move(0.22f, 0.98f, -0.02f).Paint(Ember).Glowing(0.7f);
        // One bone for each side, so the fire follows its ear; Pair would give no such choice.
        details += tip.Bone(petbone::Right) + tip.Mirror().Bone(petbone::Left);
    }
    // Short dark horns, and a ridge of embers down the back.
    if (evolution >= 2)
        details +=
            Horns({0, 0.88f, -0.04f}, 0.16f + 0.04f * float(evolution - 2), 0.14f, Char) +
            Spines({0, 0.86f, -0.2f}, {0, 0.5f, -0.4f}, {0, 0.5f, -1}, evolution + 1, 0.14f, Ember).Glowing(0.6f);
    if (evolution >= 2) details += Flame(0.22f, 1).Turn(-20, 0, 0).Move(0, 0.84f, 0.22f).Paint(Ember).Glowing(0.7f);
    if (evolution >= 3) {
        const Shape spark = Flame(0.18f, 0).Paint(Ember).Glowing(0.8f);
        details += spark.Turn(0, 0, -40).Move(0.24f, 0.95f, -0.04f).Pair() + Cheeks({0, 0.6f, 0.3f}, 0.04f, 0.36f);
        details += Aura(0.55f);
    }
    return {.channels = {Pale(body + ears, 0.22f), Pale(muzzle, 0.04f),
                         Pale(flame.Bone(petbone::Tail), 0.3f).Glowing(0.35f)},
            .details = details};
}

}  // namespace

// The pivots for the ears lie near their roots, with the left one at -x, and the last lies at the
// root of the flame. The anchors below are shared by the four looks.
PetModel Cinder() {
    return {
        .name = "Cinder",
        .tints = {Color::Hex(0xFF8A3D), Color::Hex(0xFFF1DE), Color::Hex(0xFF5A36)},
        .pivots = {Vec3(0, 0.4f, 0), Vec3(-0.15f, 0.82f, 0), Vec3(0.15f, 0.82f, 0), Vec3(0, 0.24f, -0.34f)},
        .mouth = {0, 0.55f, 0.46f},
        .crown = {0, 0.92f, 0.04f},
        .paw = {0.36f, 0.24f, 0.16f},
        .back = {0, 0.45f, -0.36f},
        .flap = 14,
        .evolutions = {CinderLook(0), CinderLook(1), CinderLook(2), CinderLook(3)},
    };
}

}  // namespace models
