/*
 * Makes three city themes, each as a pair of functions: one builds a numbered stretch of buildings
 * beside the road, the other the fixed backdrop. Blocks rolls the plots, has an Architect model
 * each with its roof at y 0, puts it in place and mirrors it for the left side, and SinkIntoMist
 * then fades the whole. A stretch seeds its own Dice from its index, so the same index and colours
 * give the same stretch. Every roll moves the sequence on, so an added or reordered roll changes
 * all that is rolled after it.
 */
#include "content/kit/Palette.h"
#include "content/models/world/Scenery.h"

using namespace engine;
using namespace kit;

namespace models {
namespace {

// The foot of the buildings in Blocks, and the height at which their colour has fully become the
// mist's.
constexpr float MistY = -15;
constexpr float Storey = 1.25f;
constexpr Color Greenery = Color::Hex(0x6FD38A);

/// One building's ground plan and colour. Buildings are modelled right of the road with their roof at y 0.
struct Plot {
    // Width runs along x, depth along z, and height from the roof down to MistY.
    float width, depth, height;
    Color wall;
};

using Architect = Shape (*)(const Plot& plot, const SceneryColors& colors, Dice& dice);

/// Upright, facing the camera.
Shape Pane(float width, float height) {
    return Quad(width, height).Turn(-90, 0, 0);
}

Shape Walls(const Plot& plot) {
    return Box({plot.width, plot.height, plot.depth}, 0.16f).Move(0, -plot.height / 2, 0).Paint(plot.wall);
}

Shape Cornice(const Plot& plot, Color color) {
    return Box({plot.width + 0.35f, 0.35f, plot.depth + 0.35f}, 0.1f).Paint(color);
}

/// Puts what `front` makes for a wall of a given width on the only two walls that the road can see.
Shape OnSeenWalls(const Plot& plot, const std::function<Shape(float)>& front) {
    // Keeps the front off the wall, as surfaces in the same plane would flicker.
    constexpr float Proud = 0.03f;
    // `front` runs twice, for the width and for the depth, and hangs its work down from y 0. The
    // second result is moved first and then turned, which carries it to the side that faces the
    // road. The left row gets its side from the mirroring in Blocks.
    return {front(plot.width).Move(0, 0, -plot.depth / 2 - Proud),
            front(plot.depth).Move(0, 0, -plot.width / 2 - Proud).Turn(0, 90, 0)};
}

int Storeys(const Plot& plot) {
    // The 2.5 keeps room free at roof and foot: a height of 9 gives 5 storeys, and 24 would give
    // 17 but is capped at 11. Below 3.75 there are none.
    return std::min(11, FloorToInt((plot.height - 2.5f) / Storey));
}

/// A grid of windows, of which about `litShare` shine.
Shape Windows(const Plot& plot, Dice& dice, Color dark, Color lit, float litShare) {
    const Shape pane = Pane(0.52f, 0.7f);
    const Shape panes[] = {pane.Paint(dark), pane.Paint(lit).Glowing()};
    return OnSeenWalls(plot, [&](float width) {
        // Windows stand 1 apart. A wall of 4 gets 3 columns, at -1, 0 and 1.
        const int columns = FloorToInt(width - 0.4f);
        Shape grid;
        for (int row = 0; row < Storeys(plot); ++row)
            for (int column = 0; column < columns; ++column)
                grid += panes[dice.Between(0, 1) < litShare].Move(float(column) - float(columns - 1) / 2,
                                                                  -1.1f - Storey * float(row), 0);
        return grid;
    });
}

Shape Mast(float height, Color light) {
    return Cone(0.13f, height, 4).Paint(palette::Pale) + Sphere(0.17f, 5).Move(0, height, 0).Paint(light).Glowing();
}

Shape NeonSign(Dice& dice, Color light) {
    const Shape figures[] = {Star(0.75f, 0.1f), Torus(0.58f, 0.12f, 12, 4).Turn(90, 0, 0),
                             Extrude(StarOutline(0.8f, 4, 0.35f), 0.1f)};
    // The layers step towards the viewer: a glowing board, a dark panel 0.1 smaller on each side
    // that leaves a lit border, then the figure. The posts end at 0.7, where the panel begins.
    return {
        Box({2.5f, 2.1f, 0.12f}).Move(0, 1.65f, 0.08f).Paint(light).Glowing(),
        Box({2.3f, 1.9f, 0.15f}).Move(0, 1.65f, 0).Paint(palette::Ink.Lighter(0.12f)),
        figures[dice.Below(3)].Move(0, 1.65f, -0.15f).Paint(light.Lighter(0.3f)).Glowing(),
        Box({0.14f, 0.7f, 0.14f}).Move(0.8f, 0.35f, 0).Pair().Paint(palette::Ink),
    };
}

Shape NeonTower(const Plot& plot, const SceneryColors& colors, Dice& dice) {
    const Color neon = dice.Among({Color::Hex(0xFF8AE2), Color::Hex(0x7DF0FF)});
    Shape tower = {
        Walls(plot),
        Windows(plot, dice, plot.wall.Darker(0.25f), colors.accent, 0.5f),
        Box({plot.width + 0.12f, 0.13f, plot.depth + 0.12f}).Move(0, -0.35f, 0).Paint(neon).Glowing(),
    };
    // The step starts below the roof, at -0.15, and reaches 1.15. The smaller copy above spans
    // 0.85 to 2.15, so the tiers and the mast at 2 overlap without gaps.
    const Shape step =
        Box({plot.width * 0.68f, 1.3f, plot.depth * 0.68f}, 0.14f).Move(0, 0.5f, 0).Paint(plot.wall.Lighter(0.14f));
    switch (dice.Below(3)) {
        case 0: return tower + NeonSign(dice, neon);
        case 1: return {tower, step, step.Scale(0.55f, 1, 0.55f).Move(0, 1, 0), Mast(2.2f, neon).Move(0, 2, 0)};
        default: return {tower, step, Crystal(0.55f, 1.9f, 4).Move(0, 2.3f, 0).Paint(neon).Glowing(0.7f)};
    }
}

Shape RoofGarden(const Plot& plot, Dice& dice) {
    // The cornice's top is at 0.175, so the lawn has to lie above that to be seen.
    Shape garden = Quad(plot.width - 0.4f, plot.depth - 0.4f).Move(0, 0.2f, 0).Paint(Greenery.Lighter(0.2f));
    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 0.6f), Vec2(0.2f, -1)}) {
        const Shape tree = Sphere(0.62f, 7).Move(0, 1.15f, 0).Gradient(Greenery.Darker(0.25f), Greenery) +
                           Cone(0.14f, 1, 4).Paint(Color::Hex(0xA9794F));
        garden += tree.Scale(dice.Between(0.8f, 1.2f)).Move(corner.x * plot.width / 4, 0.1f, corner.y * plot.depth / 4);
    }
    return garden;
}

Shape Helipad(Color color) {
    const Shape letter = Quad(0.2f, 1.3f).Move(0.4f, 0, 0).Pair() + Quad(0.8f, 0.2f);
    // Pad, disc and letter end at 0.45, 0.48 and 0.51, so that each covers the one below. The two
    // bars and the crossbar form an H.
    return {Cylinder(1.45f, 0.5f, 0, 14).Move(0, 0.2f, 0), Disc(1.25f, color, color, 14).Move(0, 0.48f, 0),
            letter.Move(0, 0.51f, 0)};
}

Shape GlassTower(const Plot& plot, const SceneryColors& colors, Dice& dice) {
    const Color glass = Lerp(plot.wall, colors.accent, 0.75f);
    const Shape ribbons = OnSeenWalls(plot, [&](float width) {
        const Shape ribbon = Pane(width - 0.7f, 0.62f).Gradient(glass.Lighter(0.35f), glass, axis::Right).Glowing(0.6f);
        // One ribbon is copied downwards, a storey at a time, in step with the count that Windows
        // uses.
        return ribbon.Move(0, -1.1f, 0).Row(Storeys(plot), {0, -Storey, 0});
    });
    const Shape tower = {Walls(plot), ribbons, Cornice(plot, plot.wall.Lighter(0.7f))};
    // Rolls 2 and 3 both fall to the default, so about half the towers carry a garden.
    switch (dice.Below(4)) {
        case 0: return tower + Helipad(plot.wall.Darker(0.1f));
        case 1:
            return {tower, Dome(plot.width * 0.38f, 10).Faceted().Gradient(glass, palette::White),
                    Mast(3.6f, palette::White)};
        default: return tower + RoofGarden(plot, dice);
    }
}

Shape Townhouse(const Plot& plot, const SceneryColors& colors, Dice& dice) {
    const Color tiles = dice.Among({Color::Hex(0xD9603F), Color::Hex(0xC4503F), Color::Hex(0x4FB3A5)});
    const Color trim = Color::Hex(0xFFF0D6);
    const Shape house = {Walls(plot),
                         Windows(plot, dice, Lerp(plot.wall, Color::Hex(0x7A3B4A), 0.7f), colors.accent, 0.3f),
                         Cornice(plot, trim)};
    // Half the roof's width, with eaves that overhang the wall by 0.25.
    const float half = plot.width / 2 + 0.25f;
    switch (dice.Below(4)) {
        case 0: {
            const Outline onion = {{1.1f, 0.9f}, {1.4f, 1.5f}, {1.2f, 2.2f}, {0.45f, 2.85f}, {0, 3.7f}};
            return {house, Cylinder(1.1f, 1, 0, 10).Move(0, 0.5f, 0).Paint(trim),
                    Lathe(onion, 10, 80).Gradient(tiles, tiles.Lighter(0.35f))};
        }
        case 1:
            // Four sides of radius 1.414, turned by 45 degrees, make a square that reaches 1 along
            // x and z. The scale then fits it to the plot, so the turn has to come first.
            return house + Cone(1.414f, 2.6f, 4)
                               .Turn(0, 45, 0)
                               .Scale(half, 1, plot.depth / 2 + 0.25f)
                               .Move(0, 0.15f, 0)
                               .Faceted()
                               .Paint(tiles);
        default:
            // The smaller triangle is 0.1 longer than the roof and shows as a gable at both ends.
            // Halfway down the slope the roof is about 1.03 high, so the chimney, from 0.6 to 2,
            // has its foot buried.
            return {
                house,
                Extrude({{-half, 0.15f}, {half, 0.15f}, {0, 1.9f}}, plot.depth + 0.4f, 0.06f).Paint(tiles),
                Extrude({{0.6f - half, 0.3f}, {half - 0.6f, 0.3f}, {0, 1.5f}}, plot.depth + 0.5f)
                    .Paint(plot.wall.Lighter(0.3f)),
                Box({0.45f, 1.4f, 0.45f}).Move(half / 2, 1.3f, 0.4f).Paint(trim),
            };
    }
}

/// Lets the lower storeys melt into the mist, so that no street has to be modelled.
Shape SinkIntoMist(Shape city, Color mist) {
    for (Shape::Vertex& vertex : city.vertices) {
        // Goes from 0 at y 0 to 1 at MistY, so a point at -7.5 is half mist. It needs final
        // heights: run on a building whose roof is still at y 0, it would fade each one from its
        // own roof.
        const float sunk = InverseLerp(0, MistY, vertex.position.y);
        vertex.color = Lerp(vertex.color, mist, sunk);
        vertex.glow = Lerp(vertex.glow, 1, sunk);
    }
    return city;
}

/// Three ranks on each side, rising away from the road like the seats of an arena.
Shape Blocks(const SceneryColors& colors, Dice& dice, Architect architect) {
    struct Rank {
        float x;
        int buildings;
        float lowestRoof, highestRoof;
    };
    // Distance from the middle, buildings per side, and the range of roof heights.
    constexpr Rank Ranks[] = {{6.6f, 4, -6, -1.5f}, {12.2f, 4, -3, 4}, {18.5f, 3, 1, 9}};
    constexpr float RoadMiddle = -0.55f;  // The fever belt makes the road lopsided.

    Shape city;
    for (const float side : {-1.0f, 1.0f}) {
        for (const Rank& rank : Ranks) {
            for (int i = 0; i < rank.buildings; ++i) {
                // Rolled first, since both the plot's height and the position need it. With a roof
                // at -6 the building is 9 high, and with one at 9 it is 24.
                const float roof = dice.Between(rank.lowestRoof, rank.highestRoof);
                // Braces evaluate from left to right, which fixes the order of the rolls. Plain
                // function arguments would not.
                const Plot plot{dice.Between(3.4f, 4.6f), dice.Between(3.6f, 5), roof - MistY,
                                dice.Among(colors.walls)};
                // Each building keeps to the middle of its own slot along z: four to a stretch
                // take a quarter of its length each.
                const Vec3 at{rank.x + dice.Between(-0.4f, 0.7f), roof,
                              (float(i) + dice.Between(0.35f, 0.65f)) * StretchLength / float(rank.buildings)};
                city += architect(plot, colors, dice).Move(at).Scale(side, 1, 1);
            }
        }
    }
    // Shifted after the mirroring, so that both sides move the same way.
    return SinkIntoMist(city.Move(RoadMiddle, 0, 0), colors.ground);
}

/// Two layers of flat rooftops, lower in the middle so that the road seems to lead somewhere.
Shape Skyline(const SceneryColors& colors, bool spires) {
    Dice dice(3);
    Shape skyline;
    for (const float layer : {0.0f, 1.0f}) {
        const Color top = Lerp(colors.haze, colors.walls[0], 0.24f + 0.2f * layer);
        for (float x = -62; x < 62; x += dice.Between(3.5f, 6)) {
            const float width = dice.Between(3, 5);
            // The outskirts gain up to 9 in height, reached at 30 from the middle: 8 to 15 there
            // becomes 17 to 24. The second layer is nearer and a quarter lower, so the first shows
            // above it.
            const float height = (dice.Between(8, 15) + std::min(std::abs(x), 30.0f) * 0.3f) * (1 - 0.25f * layer);
            Shape tower = Pane(width, height).Move(0, height / 2, 0).Gradient(colors.haze, top);
            // `spires` changes the shape but takes no roll, so the towers have the same places and
            // sizes in all three themes.
            if (dice.Below(3) == 0)
                tower += (spires ? Cone(width / 2, 3.5f, 4) : Cone(0.3f, 4, 4)).Move(0, height, 0).Paint(top);
            skyline += tower.Move(x, -5, HorizonZ - 6 * layer);
        }
    }
    return skyline.Glowing();
}

/// The sun or the moon.
Shape Orb(float radius, Color color, Vec2 at) {
    // Lies behind both layers of the skyline, and in front of the stars in NeonHorizon.
    return Disc(radius, color, color, 32).Turn(-90, 0, 0).Move(at.x, at.y, HorizonZ + 25).Glowing();
}

Shape NeonStretch(const SceneryColors& colors, int index) {
    Dice dice(21 + index);
    return Blocks(colors, dice, NeonTower);
}

Shape NeonHorizon(const SceneryColors& colors) {
    Dice dice(5);
    Shape sky = Skyline(colors, false) + Orb(4.5f, Color::Hex(0xFFF4E0), {9, 11});
    const Shape star = Extrude(StarOutline(0.55f, 4, 0.3f), 0.01f).Glowing();
    for (int i = 0; i < 70; ++i)
        sky += star.Scale(dice.Between(0.5f, 1.3f)).Move({dice.Between(-65, 65), dice.Between(14, 50), HorizonZ + 28});
    return sky;
}

Shape GlassStretch(const SceneryColors& colors, int index) {
    Dice dice(31 + index);
    // Built in a statement of its own because the operands of + have no fixed order, and the cloud
    // draws from the same dice.
    const Shape blocks = Blocks(colors, dice, GlassTower);
    return blocks + Cloud(dice, palette::White, colors.haze).Scale(1.3f).Move(index % 2 ? 9.5f : -10.5f, 5.5f, 15);
}

Shape GlassHorizon(const SceneryColors& colors) {
    return Skyline(colors, false) + HorizonClouds(palette::White, colors.haze.Lighter(0.3f));
}

Shape OldTownStretch(const SceneryColors& colors, int index) {
    Dice dice(41 + index);
    const Shape balloon = Balloon(index % 2 ? Color::Hex(0x4FB3A5) : Color::Hex(0xF2705A)).Scale(0.85f);
    // The balloon changes sides with each stretch and hangs 1 higher with each index.
    return Blocks(colors, dice, Townhouse) + balloon.Move(index % 2 ? -7.5f : 6.8f, 3.5f + float(index), 15);
}

Shape OldTownHorizon(const SceneryColors& colors) {
    return {Skyline(colors, true), Orb(10, Color::Hex(0xFFF6C9), {-3, 5.5f}),
            HorizonClouds(Color::Hex(0xFFEBD0), Color::Hex(0xFFB08F))};
}

}  // namespace

// Each entry holds the mist level, the builder of a stretch and the builder of the backdrop.
const Scenery NeonCity{MistY, NeonStretch, NeonHorizon};
const Scenery GlassCity{MistY, GlassStretch, GlassHorizon};
const Scenery OldTown{MistY, OldTownStretch, OldTownHorizon};

}  // namespace models
