/*
 * Builds the cloud pet's four evolutions and packs them with its tints, bone pivots and attachment
 * points. `PuffnimbusLook` fills three channels in the order of the tints (cloud, side puffs,
 * drops) and puts the face, bow and growths into `details`. The `evolution >=` tests add up, so a
 * later evolution keeps what an earlier one grew.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr std::array<Color, 4> Rainbow{Color::Hex(0xFF5F6D), Color::Hex(0xFFC23D), Color::Hex(0x5EDB7A),
                                       Color::Hex(0x4FA8FF)};
constexpr Color Sunny = Color::Hex(0xFFD84A);

/// Half a ring standing up behind the cloud, one band for each colour it has grown.
Shape Bow(int bands) {
    // Takes at most 4 bands, as `Rainbow` has four colours; evolution 3 uses them all.
    Shape bow;
    for (int band = 0; band < bands; ++band) {
        // The step of 0.07 is twice the tube's radius, so neighbouring bands touch: 0.42, 0.35,
        // 0.28 and 0.21.
        const float radius = 0.42f - 0.07f * float(band);
        bow += Tube(Curve({{-radius, 0, 0},
                           {-radius * 0.7f, radius * 0.7f, 0},
                           {0, radius, 0},
                           {radius * 0.7f, radius * 0.7f, 0},
                           {radius, 0, 0}},
                          3),
                    0.035f)
                   .Paint(Rainbow[size_t(band)]);
    }
    return bow;
}

PetLook PuffnimbusLook(int evolution) {
    const Shape cloud = Sphere(0.34f, 14).Move(0, 0.5f, 0) + Sphere(0.22f, 12).Move(0.3f, 0.38f, 0) +
                        Sphere(0.22f, 12).Move(-0.3f, 0.38f, 0) + Sphere(0.2f, 12).Move(0.14f, 0.78f, -0.04f) +
                        Sphere(0.18f, 12).Move(-0.18f, 0.74f, -0.02f) + Sphere(0.24f, 12).Move(0, 0.34f, -0.2f);
    const Shape puff = Sphere(0.12f, 10).Move(0.46f, 0.5f, 0.04f) + Sphere(0.08f, 8).Move(0.56f, 0.6f, 0.04f);
    // Stays empty at evolution 0 but still takes its place as the third channel, so that channels
    // and tints keep matching.
    Shape drops;
    if (evolution >= 1)
        drops = Sphere(0.05f, 8).Scale(1, 1.4f, 1).Move(0.12f, 0.06f, 0.08f).Pair() +
                Sphere(0.05f, 8).Scale(1, 1.4f, 1).Move(0, 0.02f, -0.1f);

    Shape details = Eyes({0, 0.56f, 0.33f}, 0.085f, 0.22f) + Smile({0, 0.43f, 0.35f}, 0.11f) +
                    Cheeks({0, 0.47f, 0.33f}, 0.05f, 0.36f);
    // The middle of the bow's foot stands on the tail's pivot in `Puffnimbus`, so that it wags
    // about its base; move both together.
    details += Bow(evolution + 1).Move(0, 0.52f, -0.34f).Bone(petbone::Tail);
    if (evolution >= 2) details += Star(0.1f, 0.06f).Move(0, 0.96f, 0.02f).Paint(Sunny).Glowing(0.6f);
    // Little bolts that hang from its sides, one more at each step.
    if (evolution >= 1) {
        const Outline bolt = {{0.02f, 0.1f},  {-0.04f, 0}, {0, 0},       {-0.03f, -0.12f},
                              {0.04f, 0.02f}, {0, 0.02f},  {0.03f, 0.1f}};
        const Shape spark = Extrude(bolt, 0.03f, 0.01f).Paint(Sunny).Glowing(0.7f);
        details += spark.Move(0.42f, 0.2f, 0.1f).Pair();
        if (evolution >= 2) details += spark.Scale(1.3f).Move(0.2f, 0.12f, 0.2f).Pair();
    }
    // The ray is pushed out by 0.13 and repeated about the origin before the ring is lifted to the
    // star at 0.96; lifted first, it would circle the wrong centre. The aura is added after that
    // move and stays on the ground.
    if (evolution >= 3)
        details += Spike({}, {0, 0.12f, 0}, 0.035f)
                       .Paint(Sunny)
                       .Glowing(0.6f)
                       .Move(0, 0.13f, 0)
                       .Turn(0, 0, 0)
                       .Around(8, axis::Forward)
                       .Move(0, 0.96f, 0) +
                   Aura(0.6f);
    return {.channels = {Pale(cloud, 0.12f), Pale(puff.Bone(petbone::Right) + puff.Mirror().Bone(petbone::Left), 0.1f),
                         Pale(drops, 0.05f)},
            .details = details};
}

}  // namespace

PetModel Puffnimbus() {
    return {
        .name = "Puffnimbus",
        .tints = {Color::Hex(0xF4F8FF), Color::Hex(0xBFE3FF), Color::Hex(0x6FC3FF)},
        .pivots = {Vec3(0, 0.5f, 0), Vec3(-0.42f, 0.48f, 0.04f), Vec3(0.42f, 0.48f, 0.04f), Vec3(0, 0.52f, -0.34f)},
        .mouth = {0, 0.44f, 0.42f},
        .crown = {0, 0.92f, 0},
        .paw = {0.5f, 0.4f, 0.12f},
        .back = {0, 0.52f, -0.4f},
        .flap = 20,
        .evolutions = {PuffnimbusLook(0), PuffnimbusLook(1), PuffnimbusLook(2), PuffnimbusLook(3)},
    };
}

}  // namespace models
