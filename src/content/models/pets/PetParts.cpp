/*
 * Turns a roster index into a finished pet model, and builds the face and growth parts that the
 * pets' own builders add to their bodies. Paired parts are shaped about the origin, shifted by
 * half of `apart`, doubled by `Pair` and moved to `at` last, so that the two halves straddle that
 * point.
 */
#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Blush = Color::Hex(0xFF8FB1);

template <PetModel (*Build)()>
const PetModel& Kept() {
    // Each `Build` has a static of its own, filled on the first call and kept until the program
    // ends, so references to it stay valid.
    static const PetModel model = Build();
    return model;
}

}  // namespace

const PetModel& Pet(int index) {
    // The order here is what an index means. `at` throws for an index past the end, and a negative
    // one becomes a huge `size_t` and throws too.
    static constexpr std::array Roster{Kept<Bibbo>,   Kept<Mossbun>, Kept<Glub>,      Kept<Cinder>,
                                       Kept<Zapwing>, Kept<Pebblet>, Kept<Puffnimbus>};
    return Roster.at(size_t(index))();
}

Shape Eyes(Vec3 at, float size, float apart) {
    const Shape white = Sphere(size, 10).Scale(1, 1.15f, 0.55f).Paint(palette::White);
    const Shape pupil =
        Sphere(size * 0.62f, 8).Scale(1, 1.15f, 0.5f).Move(0, -size * 0.08f, size * 0.3f).Paint(palette::Ink);
    const Shape glint =
        Sphere(size * 0.22f, 6).Move(size * 0.22f, size * 0.3f, size * 0.56f).Paint(palette::White).Glowing(0.6f);
    return (white + pupil + glint).Move(apart / 2, 0, 0).Pair().Move(at);
}

Shape Smile(Vec3 at, float width) {
    return Tube(Curve({{-width / 2, 0.02f, 0}, {0, -width * 0.28f, 0.01f}, {width / 2, 0.02f, 0}}, 3), width * 0.07f)
        .Paint(palette::Ink)
        .Move(at);
}

Shape Cheeks(Vec3 at, float size, float apart) {
    return Sphere(size, 8).Scale(1, 0.6f, 0.3f).Move(apart / 2, 0, 0).Pair().Paint(Blush).Move(at);
}

Shape Horns(Vec3 at, float length, float apart, Color color) {
    const Shape horn = Tube(Curve({{0, 0, 0},
                                   {0.2f * length, 0.6f * length, -0.05f * length},
                                   {0.5f * length, 0.95f * length, -0.3f * length}}),
                            0.2f * length, 0.03f * length)
                           .Paint(color);
    return horn.Move(apart / 2, 0, 0).Pair().Move(at);
}

Shape Spines(Vec3 from, Vec3 to, Vec3 out, int count, float size, Color color) {
    Shape spines;
    for (int i = 0; i < count; ++i) {
        // A single spine would divide 0 by 0, so it sits at `from`; a count of 0 gives an empty
        // shape.
        const float along = count > 1 ? float(i) / float(count - 1) : 0;
        const Vec3 root = glm::mix(from, to, along);
        const float length = size * (1 - 0.45f * along);
        spines += Spike(root, root + glm::normalize(out) * length, length * 0.38f, 6);
    }
    return spines.Paint(color);
}

Shape Aura(float radius) {
    const Shape ring = Torus(radius, 0.03f, 28, 5).Move(0, 0.02f, 0).Paint(palette::Gold).Glowing(0.9f);
    const Shape star = Star(0.06f, 0.025f).Move(0, 0, radius).Paint(palette::Gold.Lighter(0.3f)).Glowing(1);
    // The lower stars are scaled after they have been moved out, so they also circle closer in: at
    // radius 0.6 they sit at 0.42.
    return ring + star.Move(0, 0.5f, 0).Around(3) + star.Scale(0.7f).Move(0, 0.25f, 0).Turn(0, 60, 0).Around(3);
}

Shape Pale(const Shape& shape, float shade) {
    return shape.Gradient(palette::White.Darker(shade), palette::White);
}

}  // namespace models
