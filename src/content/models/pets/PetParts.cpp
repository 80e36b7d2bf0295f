#include "content/kit/Palette.h"
#include "content/models/pets/PetModels.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Blush = Color::Hex(0xFF8FB1);

template <PetModel (*Build)()>
const PetModel& Kept() {
    static const PetModel model = Build();
    return model;
}

}  // namespace

const PetModel& Pet(int index) {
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

Shape Pale(const Shape& shape, float shade) {
    return shape.Gradient(palette::White.Darker(shade), palette::White);
}

}  // namespace models
