/*
 * Describes the yellow chick pet at its four evolutions. BibboLook splits each look into channels,
 * which are pale and listed in the same order as the tints in Bibbo, and details, which keep their
 * own paint. Parts that move carry a bone, and their pivots are set in Bibbo. Adding or reordering
 * a channel therefore means changing the tints too.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Beak = Color::Hex(0xFF9A2E), Halo = Color::Hex(0xFFE27A);

/// A feather along +y, fanned by `lean` degrees about z.
Shape Feather(float length, float lean) {
    // Dividing by the sphere's diameter of 0.18 makes the feather exactly `length` tall. It is
    // lifted by half of that to put its foot on the origin, so the lean turns about the foot.
    return Sphere(0.09f, 8).Scale(0.7f, length / 0.18f, 0.35f).Move(0, length / 2, 0).Turn(0, 0, lean);
}

/// Layered like a real wing: each evolution adds a lower, longer row of feathers.
Shape ChickWing(int evolution) {
    // Grows the top layer from 1 to 1.3 times its height. Evolution 2 gains no new row, just this
    // growth.
    const float grow = 1 + 0.1f * float(evolution);
    Shape wing = Sphere(0.17f, 10).Scale(0.42f, 0.95f * grow, 0.8f).Turn(0, 0, -28).Move(0.43f, 0.44f, -0.02f);
    if (evolution >= 1) wing += Sphere(0.13f, 10).Scale(0.4f, 0.95f, 0.7f).Turn(0, 0, -50).Move(0.5f, 0.36f, -0.03f);
    if (evolution >= 3) wing += Sphere(0.1f, 8).Scale(0.4f, 1, 0.6f).Turn(0, 0, -70).Move(0.56f, 0.3f, -0.04f);
    return wing;
}

PetLook BibboLook(int evolution) {
    // The body has the same size at each evolution, which lets one set of anchors in Bibbo serve
    // the four looks.
    const Shape body = Sphere(0.42f, 14).Scale(1, 0.96f, 0.98f).Move(0, 0.45f, 0);
    const Shape belly = Sphere(0.3f, 12).Scale(1, 0.95f, 0.45f).Move(0, 0.36f, 0.27f);
    Shape tuft = Feather(0.2f, 20) + Feather(0.24f, -12) + Feather(0.16f, -40);
    if (evolution >= 1) tuft += Feather(0.3f, 4) + Feather(0.22f, 42);
    tuft = tuft.Move(0, 0.82f, -0.02f);
    // The tuft has already been moved to the head, so these plumes bring their own Move.
    if (evolution >= 2)
        tuft += Feather(0.34f, 6).Scale(1.3f).Move(0, 0.8f, -0.06f) + Feather(0.28f, 34).Move(0, 0.8f, -0.1f);
    // A turn of -120 degrees about x points the feather backwards and down; the later plumes, at
    // -105, lie closer to level.
    Shape tail = Feather(0.2f, 0).Turn(-120, 0, 0).Move(0, 0.32f, -0.36f);
    if (evolution >= 1) tail += Feather(0.22f, 25).Turn(-115, 0, 0).Move(0.05f, 0.3f, -0.36f).Pair();
    // Long plumes that trail behind, fanned.
    if (evolution >= 2)
        for (const float lean : {-30.0f, 0.0f, 30.0f})
            tail += Feather(0.4f, lean).Turn(-105, 0, 0).Move(0, 0.34f, -0.34f);

    Shape details =
        Eyes({0, 0.6f, 0.33f}, 0.085f, 0.25f) +
        Cone(0.09f, 0.16f, 10).Scale(1, 1, 0.7f).Turn(90, 0, 0).Move(0, 0.5f, 0.38f).Paint(Beak) +
        Cone(0.06f, 0.1f, 8).Turn(-90, 0, 0).Turn(0, 0, 180).Move(0, 0.46f, 0.45f).Paint(Beak.Darker(0.15f));
    details += Box({0.16f, 0.05f, 0.2f}, 0.025f).Move(0.14f, 0.04f, 0.08f).Pair().Paint(Beak);
    if (evolution >= 1) details += Cheeks({0, 0.5f, 0.36f}, 0.06f, 0.42f);
    // Gold tips on the wings' feathers, and a gold bib with a gem.
    if (evolution >= 2) {
        // The two tips are written out, not made with Pair, because each must carry the bone of
        // its own wing to flap with it.
        details += Sphere(0.05f, 8)
                       .Scale(0.7f, 1.6f, 0.6f)
                       .Turn(0, 0, -40)
                       .Move(0.52f, 0.3f, 0)
                       .Paint(palette::Gold)
                       .Bone(petbone::Left) +
                   Sphere(0.05f, 8)
                       .Scale(0.7f, 1.6f, 0.6f)
                       .Turn(0, 0, -40)
                       .Move(0.52f, 0.3f, 0)
                       .Mirror()
                       .Paint(palette::Gold)
                       .Bone(petbone::Right);
        details += Sphere(0.13f, 12).Scale(1.3f, 0.55f, 0.3f).Move(0, 0.3f, 0.4f).Paint(palette::Gold) +
                   Gem(0.045f, 0.04f).Turn(90, 0, 0).Move(0, 0.3f, 0.44f).Paint(palette::Gem).Glowing(0.4f);
    }
    if (evolution >= 3)
        details += Torus(0.2f, 0.03f, 18, 5).Move(0, 1.12f, 0).Paint(Halo).Glowing(0.8f) +
                   Star(0.07f, 0.04f).Move(0, 0.72f, 0.38f).Paint(Halo).Glowing(0.5f) + Aura(0.55f);
    // The Tail bone is given to the tuft on the head, while the real tail stays with the body.
    return {.channels = {Pale(body), Pale(belly, 0.08f),
                         Pale(ChickWing(evolution).Bone(petbone::Left)) +
                             Pale(ChickWing(evolution).Mirror().Bone(petbone::Right)),
                         Pale(tuft.Bone(petbone::Tail) + tail, 0.1f)},
            .details = details};
}

}  // namespace

// The second pivot is at +x, on the side of the unmirrored wing, which carries the Left bone.
// Swapping the bones means swapping these pivots. The last pivot sits at the foot of the tuft.
// Each call builds the four looks anew.
PetModel Bibbo() {
    return {
        .name = "Bibbo",
        .tints = {Color::Hex(0xFFD93D), Color::Hex(0xFFF3C4), Color::Hex(0xFFC21F), Color::Hex(0xFF9F1C)},
        .pivots = {Vec3(0, 0.45f, 0), Vec3(0.4f, 0.55f, 0), Vec3(-0.4f, 0.55f, 0), Vec3(0, 0.84f, 0)},
        .mouth = {0, 0.5f, 0.5f},
        .crown = {0, 0.86f, 0},
        .paw = {0.42f, 0.3f, 0.12f},
        .back = {0, 0.5f, -0.4f},
        .flap = 40,
        .evolutions = {BibboLook(0), BibboLook(1), BibboLook(2), BibboLook(3)},
    };
}

}  // namespace models
