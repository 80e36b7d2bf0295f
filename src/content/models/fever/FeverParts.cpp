/*
 * Builds the fever's rocket, its flame, the fuel machinery and the elemental wraps from simple
 * solids. Each function works alone, except that the intake uses the plinth as its lintel. Parts
 * that repeat are modelled once, off centre, then copied round an axis, so their offset must come
 * before Around.
 */
#include "content/models/fever/FeverParts.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {

Shape FeverRocket(Color hull, Color trim) {
    // Profiles are pairs of radius and height: the rocket is built upright and the last turn
    // swings +y to +z. The nose starts at 0.27, under the body's end at 0.28, so no gap shows.
    const Shape body = Lathe({{0, -0.42f}, {0.15f, -0.42f}, {0.22f, -0.15f}, {0.22f, 0.1f}, {0.17f, 0.28f}}, 10);
    const Shape nose = Lathe({{0.18f, 0.27f}, {0.11f, 0.44f}, {0, 0.58f}}, 10);
    const Shape fin = Extrude({{0.15f, -0.05f}, {0.42f, -0.36f}, {0.42f, -0.56f}, {0.14f, -0.38f}}, 0.06f);
    const Shape porthole = Sphere(0.1f, 6).Move(0, 0.05f, -0.16f).Paint(palette::Ink);
    return (body.Paint(hull) + (nose + fin.Around(4).Turn(0, 45, 0)).Paint(trim) + porthole)
        .Glowing(0.3f)
        .Turn(90, 0, 0);
}

Shape RocketFlame(Color color) {
    return Lathe({{0, -0.9f}, {0.12f, -0.45f}, {0.18f, -0.15f}, {0.1f, 0}}, 7)
        .Gradient(color, palette::White)
        .Glowing()
        .Turn(90, 0, 0);
}

Shape FuelPlinth(float width, float height) {
    return Box({width, height, width}, 0.07f).Move(0, height / 2, 0).Gradient(FeverViolet.Darker(0.3f), FeverViolet) +
           Box({width + 0.05f, 0.05f, width + 0.05f}).Move(0, height - 0.03f, 0).Paint(palette::White).Glowing(0.5f);
}

Shape FuelIntake(float width, float height) {
    constexpr float Lintel = 0.36f, Post = 0.1f;
    const Shape post = Box({Post, height, width}, 0.03f).Move((width - Post) / 2, height / 2, 0);
    // The height must exceed Lintel, or no opening is left: at 1 the dark block is 0.64 tall. Its
    // sides end at the posts' centre lines, which hides its edges.
    const Shape dark = Box({width - Post, height - Lintel, width - 0.3f}).Move(0, (height - Lintel) / 2, 0);
    return post.Pair().Paint(FeverViolet) + dark.Paint(palette::Ink).Glowing() +
           FuelPlinth(width, Lintel).Move(0, height - Lintel, 0);
}

Shape TankFrame(float width, float height) {
    const float half = width / 2;
    return Rod({half, 0, half}, {half, height, half}, 0.05f, 6).Paint(palette::White).Around(4) +
           Box({width + 0.14f, 0.12f, 0.14f}, 0.04f).Move(0, height, half).Paint(FeverViolet).Around(4);
}

Shape FlameWreath(Color color) {
    const Shape tongue =
        Tube(Curve({{0, 0.4f, 0.4f}, {0, 0.66f, 0}, {0.18f, 0.62f, -0.55f}, {0, 0.8f, -1.1f}}, 2), 0.24f, 0.01f, 5);
    return tongue.Gradient(palette::Bad, palette::Gold, axis::Forward)
        .Tint(color.Lighter(0.7f))
        .Around(5, axis::Forward)
        .Glowing();
}

Shape IceCrust(Color color) {
    const Shape shard = Crystal(0.27f, 1.5f, 4).Gradient(Color::Hex(0x1F7BFF), color);
    // Five shards stand 72 degrees apart, leaning back; the smaller second ring is turned by half
    // that, 36, to fill the gaps.
    const Shape ring = shard.Turn(-42, 0, 0).Move(0, 0.6f, 0).Around(5, axis::Forward);
    return (ring + ring.Scale(0.85f).Turn(0, 0, 36).Move(0, 0, -0.55f)).Glowing(0.5f);
}

Shape LightningArcs(Color color) {
    const Shape bolt = Tube({{0, 0.5f, -1},
                             {0.25f, 0.85f, -0.5f},
                             {-0.15f, 0.6f, -0.3f},
                             {0.2f, 1, 0.3f},
                             {-0.1f, 0.7f, 0.5f},
                             {0, 0.9f, 1.3f}},
                            0.16f, 0.05f, 3);
    // The second bolt runs the other way, so its thick end lies by the first one's thin end. Three
    // pairs at 120 degrees, each offset by 60, space six bolts evenly.
    const Shape pair = bolt.Paint(color) + bolt.Turn(0, 180, 60).Paint(Color::Hex(0x9A5CFF));
    return pair.Around(3, axis::Forward).Glowing();
}

}  // namespace models
