/*
 * Builds the meshes of a gate, of several props and of a hole in the road by colouring, placing
 * and adding up kit primitives. No function keeps state, so equal arguments give equal shapes. The
 * gate's sizes come from the constants in GateParts.h, which make frame and pane meet. The hole is
 * flat: RaggedRim makes one outline, Shrunk makes copies with the same point order, and Band fills
 * the space between two of them, pairing points by index.
 */
#include "content/models/targets/GateParts.h"

#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

constexpr Color Shade = Color::Hex(0xB4B9CC);

/// Fills the space between two closed outlines of as many points, facing up.
Shape Band(const Path& outer, Color outerColor, const Path& inner, Color innerColor) {
    // Vertices alternate outer, inner, so point i owns vertices 2i and 2i + 1. `inner` is indexed
    // by the size of `outer` and must not be shorter.
    Shape band;
    const auto count = uint32_t(outer.size());
    for (uint32_t i = 0; i < count; ++i) {
        band.vertices.push_back({outer[i], axis::Up, outerColor});
        band.vertices.push_back({inner[i], axis::Up, innerColor});
        // The modulo closes the ring: with 20 points, i = 19 gives a = 38 and b = 0.
        const uint32_t a = 2 * i, b = 2 * ((i + 1) % count);
        band.indices.insert(band.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    return band;
}

/// A ragged rectangle with round corners, counter-clockwise from above.
Path RaggedRim(float width, float length) {
    constexpr std::array Bites{1.0f, 0.9f, 1.0f, 0.93f, 1.02f, 0.88f, 0.98f, 0.92f, 1.0f, 0.87f};
    constexpr int Points = 20;
    Path rim;
    for (int i = 0; i < Points; ++i) {
        const float angle = 2 * Pi * float(i) / Points;
        const Vec2 round{std::cos(angle), std::sin(angle)};
        // The square root pushes the diagonals out, which makes a rounded square of the circle: at
        // 45 degrees 0.71 becomes 0.84, while 1 stays 1 on the axes. Steps of 3 through the ten
        // bites reach them all, but out of order: 0, 3, 6, 9, 2 and so on.
        const Vec2 square = glm::sign(round) * glm::sqrt(glm::abs(round)) * Bites[i * 3 % Bites.size()];
        rim.push_back({square.x * width / 2, 0, square.y * length / 2});
    }
    return rim;
}

Path Shrunk(Path rim, Vec3 scale, Vec3 towards = {}) {
    for (Vec3& point : rim) point = towards + (point - towards) * scale;
    return rim;
}

Shape TrafficCone() {
    const Color orange = Color::Hex(0xFF7A1F);
    const Shape cone = Lathe({{0.13f, 0}, {0.095f, 0.14f}, {0.065f, 0.25f}, {0.03f, 0.38f}, {0, 0.39f}}, 8);
    // The stripe's limits are two heights of the profile above, so it covers one ring of faces.
    // Change them together.
    return cone.PaintFaces([&](Vec3 p) { return p.y > 0.14f && p.y < 0.25f ? palette::White : orange; }) +
           Box({0.3f, 0.04f, 0.3f}).Move(0, 0.02f, 0).Paint(orange);
}

}  // namespace

Shape GateFrame() {
    const float postX = measures::PairWidth / 2 - 0.1f;
    // Rests the header on the pane's top edge, so that its own top comes out at
    // measures::GateHeight.
    const float headerY = GatePaneHeight + GateHeaderHeight / 2;
    const Shape post =
        Cylinder(0.085f, GatePaneHeight, 0, 8).Move(postX, GatePaneHeight / 2, 0).Gradient(Shade, palette::White) +
        Box({0.2f, 0.2f, 0.32f}, 0.05f).Move(postX, 0.09f, 0).Paint(Shade);
    const Shape header = Box({measures::PairWidth, GateHeaderHeight, 0.22f}, 0.1f, 2).Move(0, headerY, 0);
    return post.Pair() + header.Gradient(Shade, palette::White) + Box({GatePaneWidth, 0.05f, 0.1f}).Move(0, 0.025f, 0);
}

Shape GatePane() {
    const Shape pane = Quad(GatePaneWidth, GatePaneHeight).Turn(-90, 0, 0).Move(0, GatePaneHeight / 2, 0);
    // Leans a streak by 0.3 per unit of height and sets it just in front of the pane, on the side
    // it is read from.
    const auto slant = [](Vec3 p) { return Vec3(p.x + 0.3f * p.y, p.y, -0.005f); };
    const auto streak = [&](float x, float width) {
        return pane.Scale(width / GatePaneWidth, 1, 1)
            .Move(x, 0, 0)
            .Warp(slant)
            .Gradient(palette::Clear, palette::White.WithAlpha(0.45f));
    };
    return pane.Gradient(palette::White, palette::White.WithAlpha(0.55f)) + streak(-0.72f, 0.22f) +
           streak(-0.48f, 0.07f);
}

Shape Crate(Vec3 size) {
    const Color wood = Color::Hex(0xE8AE62), batten = Color::Hex(0xA86A32);
    // The batten follows the face's diagonal: a square face gives 45 degrees. It runs right
    // through the box and stands out 0.01 at front and back, so one box serves both faces.
    const float slope = Degrees(std::atan2(size.y, size.x));
    return Box(size, 0.035f).Gradient(wood.Darker(0.18f), wood) +
           Box({Length({size.x, size.y, 0}) * 0.8f, 0.055f, size.z + 0.02f}).Turn(0, 0, slope).Paint(batten);
}

Shape Brick(Vec3 size, Color color) {
    return Box(size, 0.04f).Gradient(color.Darker(0.2f), color.Lighter(0.12f));
}

Shape Padlock() {
    return {Torus(0.095f, 0.03f, 10, 4).Turn(90, 0, 0).Move(0, 0.14f, 0).Paint(Color::Hex(0xDDE6F5)),
            Box({0.32f, 0.26f, 0.1f}, 0.045f).Paint(palette::Gold), Box({0.05f, 0.11f, 0.11f}).Paint(palette::Ink)};
}

Shape GiftBox() {
    // Stands 0.01 proud of the lid, at the top and at both ends, so the two surfaces never
    // coincide.
    const Shape ribbon = Box({0.16f, 0.84f, 0.92f}).Move(0, 0.01f, 0);
    const Shape bow = Sphere(0.17f, 6).Scale(1.2f, 0.8f, 0.7f).Turn(0, 0, 25).Move(0.18f, 0.52f, 0).Pair();
    return Box({0.8f, 0.8f, 0.8f}, 0.06f).Paint(palette::Gem) +
           Box({0.9f, 0.2f, 0.9f}, 0.04f).Move(0, 0.32f, 0).Paint(palette::Gem.Lighter(0.25f)) +
           (ribbon + ribbon.Turn(0, 90, 0) + bow).Paint(palette::Gold);
}

Shape Pit(float width, float length) {
    const Color crust = Color::Hex(0xF2E6D4), wall = Color::Hex(0x9A6A55), deep = Color::Hex(0x2A1838),
                night = Color::Hex(0x0B0820);
    const Path rim = RaggedRim(width, length);
    // Each ring is drawn towards the near edge, so that it is the far wall that shows.
    const Vec3 nearEdge{0, 0, -length * 0.43f};
    // Scaling about a point near the front leaves the front wall thin and the back wall wide. A
    // point at z = length / 2 lands at 0.37 of the length on the lip and at -0.09 on the floor.
    const Path lip = Shrunk(rim, {0.97f, 1, 0.86f}, nearEdge), floor = Shrunk(rim, {0.84f, 1, 0.36f}, nearEdge);
    // Each band starts on the outline where the one before it ends, which leaves no cracks. The
    // last one shrinks to a single point and so closes the hole.
    return {Band(Shrunk(rim, {1.1f, 1, 1.08f}), palette::Bad, rim, palette::Bad),
            Band(rim, crust, lip, crust.Darker(0.3f)), Band(lip, wall, floor, deep),
            Band(floor, deep, Shrunk(rim, Vec3(0), nearEdge), night)};
}

Shape PitFence(float width, float length) {
    constexpr int Stripes = 7;
    const float span = width * 0.85f, stripe = span / Stripes;
    Shape fence = Box({0.07f, 0.7f, 0.07f}).Move(span * 0.4f, 0.35f, 0.06f).Pair().Paint(palette::Ink);
    for (int i = 0; i < Stripes; ++i) {
        const Shape board = Box({stripe, 0.26f, 0.06f}).Move(stripe * (float(i) + 0.5f) - span / 2, 0, 0);
        // The lean is taken from the height before the lift of 0.56, so each board slants about
        // its own middle and the row stays centred.
        fence += board.Warp([](Vec3 p) { return p + Vec3(0.5f * p.y, 0.56f, 0); })
                     .Paint(i % 2 ? palette::White : palette::Bad);
    }
    return fence.Move(0, 0, length / 2 + 0.25f) + TrafficCone().Move(width / 2 - 0.08f, 0, -length / 2 - 0.1f).Pair();
}

}  // namespace models
