/*
 * Builds the gem models for the merge levels and hands them out by level number. A gem function
 * shapes a rough stone by lathing, by cutting a flat outline or by joining petals, and Polish then
 * bakes a Stone's three colours into its vertices. Gems of several stones polish each part on its
 * own and add the results, since Polish recolours everything it is given. Crystal builds the whole
 * table on its first call and returns references into it from then on.
 */
#include "content/models/merge/Crystals.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

/// What a stone looks like in its depths, in its body, and where the light comes through.
struct Stone {
    // The colours run from dark to light, and Polish blends between neighbours. `body` also serves
    // as the plain colour of a level in the table.
    Color deep, body, bright;

    // The parameters hide the members of the same name, so inside the brackets `deep` means the
    // number passed in.
    constexpr Stone(uint32_t deep, uint32_t body, uint32_t bright)
        : deep(Color::Hex(deep)), body(Color::Hex(body)), bright(Color::Hex(bright)) {}
};

constexpr Stone Aqua{0x1479E0, 0x3FD4FF, 0xE2FCFF}, Emerald{0x008A5C, 0x25E072, 0xD8FFB8};
constexpr Stone Ruby{0xA80838, 0xFF3550, 0xFFC9C0}, Amber{0xE04E08, 0xFF9E1C, 0xFFF2B0};
constexpr Stone Amethyst{0x6420D0, 0xB65CFF, 0xF6DAFF}, Rose{0xD81E82, 0xFF74B8, 0xFFE6F2};
constexpr Stone Citrine{0xF08A00, 0xFFDA2E, 0xFFFFD8}, Sapphire{0x1A3AE0, 0x3C8CFF, 0xC4EEFF};
constexpr Stone Mint{0x008C94, 0x2CF0CC, 0xE0FFF4}, Opal{0x7E78E8, 0xD2CCFF, 0xFFFFFF};
constexpr Stone Ember{0xC41010, 0xFF5E1E, 0xFFD470}, Peridot{0x3C9A10, 0xA4EC26, 0xF8FFC0};
constexpr Stone Frost{0x58A8F4, 0xC4F0FF, 0xFFFFFF}, Orchid{0x9410A8, 0xF040E4, 0xFFD4FA};
constexpr Stone Gold{0xC87410, 0xFFC430, 0xFFF6C0};

/// Paints each facet by the way it faces, with a flicker from one to the next in place of refraction.
Shape Polish(const Shape& rough, const Stone& stone) {
    // Points up, to the left and towards negative z, the side that Cut builds its first face on.
    // The light is fixed in model space, so a turn made after Polish carries the shading along.
    const Vec3 light = Normalized({-0.55f, 0.7f, -0.45f});
    Shape cut = rough.Faceted();
    // Measured over the shape passed in, so parts polished together share one range from bottom to
    // top, while parts polished apart each get their own.
    const Bounds bounds = cut.Bounds();
    for (Shape::Vertex& vertex : cut.vertices) {
        // The large, uneven weights make the sine differ widely between facets that face almost
        // the same way. Corners of one facet share a normal and so get the same flicker.
        const float flicker = std::sin(glm::dot(vertex.normal, Vec3(11.3f, 7.1f, 17.9f)));
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y) - 0.5f;
        // Normal and flicker are constant over a facet, but height differs between its corners,
        // which gives each facet a soft vertical gradient. It runs from -0.5 to 0.5, so it moves
        // the shade by at most 0.13 either way.
        const float shade = 0.44f + 0.36f * glm::dot(vertex.normal, light) + 0.15f * flicker + 0.26f * height;
        // Both branches give `body` at 0.55, so there is no jump. A shade of 0.44 lies 0.44 / 0.55
        // = 0.8 of the way from deep to body; 0.75 lies halfway from body to bright.
        vertex.color = shade < 0.55f ? Lerp(stone.deep, stone.body, shade / 0.55f)
                                     : Lerp(stone.body, stone.bright, (shade - 0.55f) / 0.4f);
    }
    return cut.Glowing(0.75f);
}

/// A flat stone, cut alike on both faces. The outline must be in sight of the origin all round; `table` is the share
/// of it that the flat middle takes.
Shape Cut(const Outline& rim, float depth, float table = 0.55f) {
    Shape face;
    // Corners are not shared between facets, so each can have a flat colour of its own. The normal
    // written here is provisional: Polish calls Faceted before it reads any.
    const auto addFacet = [&](Vec3 a, Vec3 b, Vec3 c) {
        // Turns every facet towards negative z, whichever way round the outline is listed. For
        // (0,0), (1,0), (0,1) the cross product has z = 1, so the last two are swapped.
        if (glm::cross(b - a, c - a).z > 0) std::swap(b, c);
        for (const Vec3& corner : {a, b, c}) {
            // The index is the vertex count before the push, so this line must come first.
            face.indices.push_back(uint32_t(face.vertices.size()));
            face.vertices.push_back({corner, axis::Back});
        }
    };
    const size_t count = rim.size();
    // The modulo joins the last point to the first, so an outline must not repeat its starting
    // point.
    const auto outer = [&](size_t i) { return Vec3(rim[i % count], 0); };
    const auto inner = [&](size_t i) { return Vec3(rim[i % count] * table, -0.42f * depth); };
    // Each edge gives two triangles for the slanted border and one for the table. The table rises
    // slightly to its middle, from 0.42 to 0.5 of the depth, so its facets face different ways and
    // shade differently.
    for (size_t i = 0; i < count; ++i) {
        addFacet(outer(i), outer(i + 1), inner(i));
        addFacet(outer(i + 1), inner(i + 1), inner(i));
        addFacet(inner(i), inner(i + 1), {0, 0, -0.5f * depth});
    }
    // The rim lies at z = 0, so the mirrored copy meets this face there without a gap.
    return face + face.Scale(1, 1, -1);
}

/// An outline from its right half, listed from the top of the middle line to the bottom of it.
Outline Mirrored(Outline half) {
    // Skips the first and last points, which lie on the middle line and would otherwise be
    // doubled. Four points become six: after {0, -0.48} follow {-0.62, -0.36} and {-0.38, 0.24}.
    // At least two points are needed, or the unsigned start value wraps round.
    for (size_t i = half.size() - 2; i > 0; --i) half.emplace_back(-half[i].x, half[i].y);
    return half;
}

/// A prism that stands on the origin.
Shape Point(float radius, float length, int facets = 6) {
    // The tip begins 1.3 radii below the top, so `length` must be greater than that. A radius of
    // 0.24 and a length of 1.22 put the shoulder at about 0.91.
    return Lathe({{0, 0}, {radius * 0.6f, 0}, {radius, length - radius * 1.3f}, {0, length}}, facets);
}

/// A slim rhombus that stands on the origin.
Shape Petal(float width, float length) {
    return Lathe({{0, 0}, {width, length * 0.6f}, {0, length}}, 4).Scale(1, 1, 0.6f);
}

Shape Brilliant(float radius) {
    // Upper and lower parts meet at radius 1 and y = 0.2; change that point in both. The final
    // turn is half of one 45 degree side.
    const Shape crown = Lathe({{1, 0.2f}, {1, 0.27f}, {0.84f, 0.5f}, {0.56f, 0.7f}, {0, 0.7f}}, 8);
    return (crown + Lathe({{0, -0.95f}, {0.55f, -0.36f}, {1, 0.2f}}, 8)).Scale(radius).Turn(0, 22.5f, 0);
}

// Left unpolished because Clover reuses the shape in another stone.
Shape Heart() {
    const Outline half{{0, 0.3f},  {0.17f, 0.5f},   {0.42f, 0.52f}, {0.61f, 0.32f},
                       {0.58f, 0}, {0.33f, -0.31f}, {0, -0.57f}};
    return Cut(Mirrored(half), 0.55f, 0.5f);
}

Shape Drop() {
    return Lathe({{0, -0.6f}, {0.3f, -0.52f}, {0.46f, -0.24f}, {0.38f, 0.06f}, {0, 0.66f}}, 7);
}

Shape Shard() {
    // The kit:: prefix selects the shape builder, as the plain name means this namespace's own
    // Crystal(int).
    return Polish(kit::Crystal(0.29f, 1.15f, 6).Turn(0, 10, 0).Turn(0, 0, -20), Aqua);
}

Shape Spinel() {
    return Polish(Lathe({{0, -0.62f}, {0.47f, -0.04f}, {0.47f, 0.04f}, {0, 0.62f}}, 6).Turn(0, 12, 0), Emerald);
}

Shape Cluster() {
    const Shape points{Point(0.24f, 1.22f), Point(0.18f, 0.88f).Turn(0, 0, 33).Move(-0.08f, 0.02f, -0.05f),
                       Point(0.17f, 0.78f).Turn(0, 0, -38).Move(0.08f, 0.02f, -0.05f),
                       Point(0.13f, 0.5f).Turn(-35, 0, -10).Move(0, 0.02f, -0.15f)};
    // The points grow from the origin, so the cluster is lowered to centre it: its tallest tip
    // ends at 1.22 - 0.58 = 0.64.
    return Polish(points.Move(0, -0.58f, 0), Amethyst);
}

Shape Cushion() {
    const Outline rim =
        Mirrored({{0, 0.58f}, {0.27f, 0.58f}, {0.47f, 0.38f}, {0.47f, -0.38f}, {0.27f, -0.58f}, {0, -0.58f}});
    return Polish(Cut(rim, 0.55f, 0.6f).Turn(0, 0, -10), Sapphire);
}

Shape Trillion() {
    const Outline rim = Mirrored({{0, 0.68f}, {0.38f, 0.24f}, {0.62f, -0.36f}, {0, -0.48f}});
    return Polish(Cut(rim, 0.6f, 0.48f), Mint);
}

Shape Moon() {
    Path arc;
    // Covers the upper half of the crescent, from its thick middle at 180 degrees to the thin end
    // at 50. The copy flipped in y supplies the lower half.
    for (const Vec2& point : Arc(0.44f, 180, 50, 4)) arc.emplace_back(point, 0);
    const Shape horn = Tube(arc, 0.25f, 0.02f, 5);
    return Polish((horn + horn.Scale(1, -1, 1)).Move(0.1f, 0, 0).Turn(0, 0, 22), Opal) +
           Polish(Star(0.22f, 0.2f, 4, 0.42f), Citrine).Move(0.26f, 0.1f, 0);
}

Shape Flame() {
    // The sideways sway is zero below y = -0.3, so the base stays put. It is about 0.08 at y = 0.3
    // and -0.06 at the tip, which gives the flame its curl.
    const auto lick = [](Vec3 p) { return p + Vec3(0.13f * std::sin(5 * p.y) * std::max(p.y + 0.3f, 0.0f), 0, 0); };
    const Shape tongue =
        Lathe({{0, -0.6f}, {0.3f, -0.5f}, {0.42f, -0.2f}, {0.3f, 0.12f}, {0.15f, 0.4f}, {0, 0.72f}}, 6).Warp(lick);
    const Shape side = tongue.Scale(0.6f).Turn(0, 0, -24).Move(0.3f, -0.12f, 0.05f);
    return Polish(tongue + side.Pair(), Ember) + Polish(tongue.Scale(0.55f).Move(0, -0.24f, -0.26f), Citrine);
}

Shape Clover() {
    // Each heart's point ends at 0.35 - 0.57 * 0.54, about 0.04 from the centre, so the four
    // leaves nearly meet under the gold bead.
    const Shape leaves = Heart().Scale(0.54f).Move(0, 0.35f, 0).Around(4, axis::Forward).Turn(0, 0, 45);
    return Polish(leaves, Peridot) + Polish(Sphere(0.13f, 6), Gold).Move(0, 0, -0.08f);
}

Shape Snowflake() {
    const Shape arm = Petal(0.11f, 0.7f) + Petal(0.06f, 0.25f).Turn(0, 0, -52).Move(0, 0.35f, 0).Pair();
    return Polish(arm.Around(6, axis::Forward), Frost) + Polish(Cut(Arc(0.22f, 0, 300, 5), 0.32f), Aqua);
}

Shape Planet() {
    const Shape ring = Torus(0.62f, 0.065f, 14, 4).Turn(-14, 0, 0).Turn(0, 0, 22);
    return Polish(Sphere(0.45f, 8).Turn(0, 0, 22), Orchid) + Polish(ring, Gold);
}

Shape Bolt() {
    const Shape half = Cut({{0.2f, 0.52f}, {0.1f, 0.02f}, {0.4f, -0.1f}, {0, -0.34f}, {-0.44f, -0.3f}}, 0.4f, 0.3f);
    const Shape upper = half.Move(0, 0.2f, 0);
    // The lower half is the upper one turned by 180 degrees, so the raised piece must reach down
    // across the origin for the two to overlap.
    return Polish((upper + upper.Turn(0, 0, 180)).Turn(0, 0, -6), Citrine);
}

Shape Lotus() {
    // Different z offsets layer the petals, so that overlapping ones do not share a plane.
    const auto pair = [](float angle, float length, float z) {
        return Petal(0.2f, length).Turn(0, 0, angle).Move(0, 0, z).Pair();
    };
    const Shape bloom = Polish(pair(33, 0.95f, 0.05f) + pair(64, 0.74f, -0.03f), Rose) +
                        Polish(Petal(0.26f, 1.1f).Move(0, 0, -0.1f), Opal) + Polish(pair(96, 0.62f, 0), Mint);
    return bloom.Move(0, -0.42f, 0);
}

Shape Butterfly() {
    const Shape wing =
        Cut({{-0.3f, -0.24f}, {-0.12f, 0.16f}, {0.26f, 0.32f}, {0.32f, 0.02f}, {0.14f, -0.24f}}, 0.3f, 0.45f);
    // The negative y factor flips the upper wing to make the lower one, so both follow the same
    // outline.
    const Shape upper = wing.Move(0.35f, 0.24f, 0), lower = wing.Scale(0.72f, -0.86f, 1).Move(0.26f, -0.24f, 0);
    return Polish(upper.Pair(), Aqua) + Polish(lower.Pair(), Orchid) +
           Polish(kit::Crystal(0.09f, 0.8f, 5), Gold).Move(0, 0, -0.1f);
}

Shape Signet() {
    const Shape band = Torus(0.33f, 0.09f, 12, 5).Turn(90, 0, 0).Move(0, -0.25f, 0);
    // The tilt comes after polishing, so the facets are coloured as if the ring stood upright.
    return (Polish(band, Gold) + Polish(Brilliant(0.42f).Move(0, 0.36f, 0), Frost)).Turn(0, 0, -14);
}

Shape Seraph() {
    Shape wing;
    // Feathers shorten as they swing outwards: 0.692 at 32 degrees, 0.58 at 60 and 0.468 at 88.
    for (const float angle : {32.0f, 60.0f, 88.0f}) wing += Petal(0.12f, 0.82f - angle * 0.004f).Turn(0, 0, -angle);
    return Polish(wing.Move(0.2f, -0.08f, 0.08f).Pair(), Frost) +
           Polish(kit::Crystal(0.27f, 1.1f, 6), Emerald).Move(0, -0.08f, -0.1f) +
           Polish(Torus(0.2f, 0.04f, 10, 4).Turn(-12, 0, 0), Gold).Move(0, 0.6f, 0);
}

Shape Sun() {
    const Shape rays = Petal(0.15f, 0.72f).Around(8, axis::Forward);
    // The second ring is turned by 22.5 degrees, half the gap between eight rays, so its rays show
    // between those of the first.
    return Polish(rays, Gold) + Polish(rays.Scale(0.82f).Turn(0, 0, 22.5f), Amber).Move(0, 0, 0.04f) +
           Polish(Cut(Arc(0.36f, 0, 315, 7), 0.6f), Ruby);
}

Shape Crown() {
    // The pearls and the set stones are placed by hand against these points, so they must be moved
    // along with the outline.
    const Outline half{{0, 0.46f}, {0.24f, 0.06f}, {0.6f, 0.3f}, {0.47f, -0.44f}, {0, -0.5f}};
    const Shape pearl = Sphere(0.11f, 6);
    return Polish(Cut(Mirrored(half), 0.5f, 0.7f), Gold) +
           Polish(pearl.Move(0, 0.53f, 0) + pearl.Move(0.59f, 0.37f, 0).Pair(), Frost) +
           Polish(Petal(0.17f, 0.44f), Orchid).Move(0, -0.38f, -0.26f) +
           Polish(Petal(0.09f, 0.24f).Move(0.29f, -0.32f, -0.23f).Pair(), Aqua);
}

}  // namespace

const CrystalModel& Crystal(int level) {
    // Built once, on the first call, and kept until the program ends, so returned references stay
    // valid. Row order is level order: the first row is level 1, and inserting a row shifts every
    // later level. With fewer rows than CrystalCount, the remaining entries would be left
    // value-initialised without a compile error.
    static const std::array<CrystalModel, CrystalCount> models{{
        {"Shard", Aqua.body, Shard()},
        {"Spinel", Emerald.body, Spinel()},
        {"Ruby", Ruby.body, Polish(Brilliant(0.6f).Move(0, 0.06f, 0), Ruby)},
        {"Amber", Amber.body, Polish(Drop(), Amber)},
        {"Cluster", Amethyst.body, Cluster()},
        {"Heart", Rose.body, Polish(Heart(), Rose)},
        {"Star", Citrine.body, Polish(Cut(StarOutline(0.68f, 5, 0.54f), 0.6f, 0.4f).Move(0, -0.04f, 0), Citrine)},
        {"Sapphire", Sapphire.body, Cushion()},
        {"Trillion", Mint.body, Trillion()},
        {"Flame", Ember.body, Flame()},
        {"Moon", Opal.body, Moon()},
        {"Clover", Peridot.body, Clover()},
        {"Planet", Orchid.body, Planet()},
        {"Snowflake", Frost.body, Snowflake()},
        {"Bolt", Citrine.body, Bolt()},
        {"Lotus", Rose.body, Lotus()},
        {"Butterfly", Aqua.body, Butterfly()},
        {"Signet", Gold.body, Signet()},
        {"Seraph", Emerald.body, Seraph()},
        {"Sun", Amber.body, Sun()},
        {"Crown", Gold.body, Crown()},
    }};
    // Levels count from 1. Level 0 becomes -1, which converts to a huge index, so at() throws
    // std::out_of_range for it just as for a level above CrystalCount.
    return models.at(level - 1);
}

}  // namespace models
