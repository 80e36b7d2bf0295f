/*
 * Describes the stone pet with crystals on its head at its four evolutions. PebbletLook returns
 * four channels, matched by position with the tints in Pebblet, and details with their own paint.
 * The fists have a bone each and the head crystals use the Tail bone, with pivots set in Pebblet.
 * Higher evolutions add crystals, gold and a glow, while the body keeps its size.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {

namespace {

/// A crystal leaning out from where it grows.
Shape Shard(Vec3 at, Vec3 lean, float size) {
    // The crystal is 0.3 * size tall about its centre and is lifted by 0.12 * size, which leaves a
    // tenth of its height sunk below `at`, so no gap shows where it leans.
    return Crystal(0.07f * size, 0.3f * size, 6).Move(0, 0.12f * size, 0).Toward(lean).Move(at);
}

PetLook PebbletLook(int evolution) {
    // The turn comes before the move, so it tilts the facets and leaves the body's centre where it
    // is.
    const Shape body = Sphere(0.42f, 9).Scale(1.05f, 0.95f, 1).Turn(8, 20, 4).Faceted().Move(0, 0.44f, 0);
    const Shape face = Sphere(0.26f, 10).Scale(1, 0.85f, 0.4f).Move(0, 0.5f, 0.26f);
    const Shape fist = Sphere(0.13f, 7).Turn(10, 30, 0).Faceted().Move(0.46f, 0.3f, 0.06f);
    Shape crystals = Shard({0, 0.84f, -0.02f}, {0, 1, -0.1f}, 1.1f);
    if (evolution >= 1)
        crystals +=
            Shard({0.16f, 0.8f, -0.06f}, {0.5f, 1, 0}, 0.8f) + Shard({-0.15f, 0.8f, -0.08f}, {-0.5f, 1, 0}, 0.7f);
    // Kept apart from the head crystals because these sit on the body and take no bone, though
    // they share the channel.
    Shape backShards;
    if (evolution >= 2)
        backShards = Shard({0.12f, 0.56f, -0.36f}, {0.3f, 0.5f, -1}, 0.9f) +
                     Shard({-0.14f, 0.4f, -0.38f}, {-0.3f, 0.2f, -1}, 0.8f);
    // The largest crystal, 0.45 tall; its tip comes to about y = 1.25, close to the white light
    // added to the details below.
    if (evolution >= 3) crystals += Shard({0, 0.86f, 0.08f}, {0, 1, 0.3f}, 1.5f);
    Shape moss = Sphere(0.12f, 8).Scale(1.3f, 0.4f, 1).Move(-0.2f, 0.76f, 0.08f) +
                 Sphere(0.1f, 8).Scale(1.2f, 0.4f, 1).Move(0.24f, 0.16f, 0.26f);

    Shape details = Eyes({0, 0.54f, 0.36f}, 0.08f, 0.2f) + Smile({0, 0.42f, 0.37f}, 0.1f) +
                    Cheeks({0, 0.46f, 0.35f}, 0.045f, 0.32f);
    // Gold bands about the fists, and then a gold brow plate with a gem.
    if (evolution >= 1) {
        const Shape band = Torus(0.1f, 0.03f, 12, 5).Turn(0, 0, 70).Move(0.4f, 0.32f, 0.04f).Paint(palette::Gold);
        // Each band takes the bone of its own fist, or it would stay behind when the fist moves.
        details += band.Bone(petbone::Right) + band.Mirror().Bone(petbone::Left);
    }
    if (evolution >= 2)
        details += Box({0.3f, 0.08f, 0.06f}, 0.03f).Turn(-20, 0, 0).Move(0, 0.74f, 0.3f).Paint(palette::Gold) +
                   Gem(0.04f, 0.035f).Turn(70, 0, 0).Move(0, 0.75f, 0.34f).Paint(palette::Gem).Glowing(0.5f);
    if (evolution >= 3) details += Sphere(0.06f, 6).Move(0, 1.24f, 0.14f).Paint(palette::White).Glowing(1) + Aura(0.6f);
    // The fists are in the body's channel for its tint, and still move on their own through their
    // bones.
    return {.channels = {Pale(body + fist.Bone(petbone::Right) + fist.Mirror().Bone(petbone::Left), 0.25f),
                         Pale(face, 0.05f), Pale(crystals.Bone(petbone::Tail) + backShards, 0.2f).Glowing(0.3f),
                         Pale(moss, 0.2f)},
            .details = details};
}

}  // namespace

// The second pivot is the left fist's at -x, the third the right one's, and the last lies at the
// foot of the head crystals. The anchors hold for the four looks, so a larger body would need new
// ones.
PetModel Pebblet() {
    return {
        .name = "Pebblet",
        .tints = {Color::Hex(0xE0B484), Color::Hex(0xF6E3C8), Color::Hex(0xFF7BD5), Color::Hex(0x7FD35A)},
        .pivots = {Vec3(0, 0.44f, 0), Vec3(-0.38f, 0.36f, 0.04f), Vec3(0.38f, 0.36f, 0.04f), Vec3(0, 0.82f, 0)},
        .mouth = {0, 0.44f, 0.5f},
        .crown = {0, 0.86f, 0},
        .paw = {0.48f, 0.3f, 0.14f},
        .back = {0, 0.5f, -0.42f},
        .flap = 22,
        .evolutions = {PebbletLook(0), PebbletLook(1), PebbletLook(2), PebbletLook(3)},
    };
}

}  // namespace models
