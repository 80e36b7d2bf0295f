/*
 * Models distant scenery from simple solids: clouds heaped from four domes, a fixed bank of them
 * on the horizon, and a striped balloon.
 */
#include "content/models/world/Scenery.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {

Shape Cloud(Dice& dice, Color lit, Color shade) {
    Shape cloud;
    for (const float x : {-1.45f, -0.55f, 0.5f, 1.4f}) {
        // Puffs shrink towards the ends: before chance plays its part, the radius is 1.05 at x 0.5
        // but 0.69 at 1.4.
        const float radius = (1.25f - 0.4f * std::abs(x)) * dice.Between(0.8f, 1.15f);
        cloud += Dome(radius, 12).Move(x, 0, dice.Between(-0.25f, 0.25f));
    }
    return cloud.Scale(1, 0.85f, 0.8f).Gradient(shade, lit).Glowing(0.85f);
}

Shape HorizonClouds(Color lit, Color shade) {
    struct Place {
        float x, y, size;
    };
    constexpr Place Places[] = {{-24, 14, 3.2f}, {27, 15.5f, 3.6f}, {-6, 27, 2.2f}, {48, 12, 3},
                                {-50, 25, 3.6f}, {6, 11.5f, 1.9f},  {20, 42, 3},    {-22, 48, 3.4f}};
    // One fixed seed serves the whole bank, so the clouds differ from each other but come out
    // alike on every call.
    Dice dice(7);
    Shape clouds;
    for (const Place& place : Places)
        clouds += Cloud(dice, lit, shade).Scale(place.size).Move(place.x, place.y, HorizonZ + 14);
    return clouds.Glowing();
}

Shape Gores(const Shape& round, int sides, Color color) {
    const Vec3 seam =
        std::ranges::max(round.vertices, {}, [](const Shape::Vertex& v) { return std::abs(v.position.x); }).position;
    return round.PaintFaces([=](Vec3 at) {
        // Counting from the widest vertex puts stripe borders on the mesh's edges when the lathe
        // has as many sides. An odd strip below zero leaves -1, which still counts as coloured. An
        // odd number of sides would make two like strips meet.
        const float turns = (std::atan2(at.x, at.z) - std::atan2(seam.x, seam.z)) / (2 * Pi);
        return FloorToInt(turns * float(sides)) % 2 ? color : palette::White;
    });
}

Shape Balloon(Color color) {
    const Outline skin = {{0.3f, 0.9f}, {0.95f, 1.7f}, {1.35f, 2.5f}, {1.3f, 3.2f}, {0.8f, 3.8f}, {0, 4}};
    return {
        Gores(Lathe(skin, 12, 80), 12, color),
        Box({0.5f, 0.38f, 0.5f}, 0.06f).Paint(Color::Hex(0xA9683C)),
        Rod({0.2f, 0.1f, 0}, {0.3f, 0.95f, 0}, 0.025f, 3).Pair().Paint(Color::Hex(0x6B4430)),
    };
}

}  // namespace models
