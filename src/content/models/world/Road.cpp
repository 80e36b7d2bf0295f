/*
 * Builds the road's meshes from simple solids laid around the origin and copied along z. RoadPiece
 * joins a tinted deck, painted markings, the belt's rail, kerbs, and a girder with pillars into a
 * stretch in one hero's look. RoadDeck and RoadFrame give the surface and its surroundings
 * separately, at a chosen length and without room for the belt. The motif functions draw emblems
 * around the origin, and a table of names picks the one that Markings repeats.
 */
#include "content/models/world/Road.h"

#include <map>

#include "content/Measures.h"
#include "content/kit/Palette.h"

using namespace engine;
using namespace kit;
using namespace measures;

namespace models {
namespace {

constexpr float BandLength = 2;
constexpr float KerbWidth = 0.26f;
constexpr float PaintY = 0.006f;  // Enough to keep paint clear of the deck until the fog takes both.
constexpr Color Concrete = Color::Hex(0xE9ECFA);

/// A band of paint along a line of (x, z) points.
Shape Stroke(const Outline& points, float width) {
    Shape stroke;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point comes from its two neighbours, or from the point itself at an
        // end, so segments share their corner vertices and leave no gaps. It needs two or more
        // points and distinct neighbours, or a zero vector would be normalised.
        const Vec2 before = points[i == 0 ? 0 : i - 1], after = points[std::min(i + 1, points.size() - 1)];
        const Vec2 along = glm::normalize(after - before);
        const Vec2 side = Vec2(along.y, -along.x) * (width / 2);
        for (const Vec2& edge : {points[i] - side, points[i] + side})
            stroke.vertices.push_back({.position = {edge.x, 0, edge.y}, .normal = axis::Up});
        const uint32_t at = uint32_t(2 * i);
        // Point i owns vertices 2i and 2i + 1, and two triangles join it to the pair before: at i
        // = 1 they are 0, 2, 1 and 1, 2, 3.
        if (i > 0) stroke.indices.insert(stroke.indices.end(), {at - 2, at, at - 1, at - 1, at, at + 1});
    }
    return stroke;
}

/// A filled outline of (x, z) points.
Shape Patch(const Outline& outline) {
    return Extrude(outline, 0.002f).Turn(90, 0, 0);
}

Shape Crescent() {
    Outline outline = Arc(0.85f, 50, 310, 12);
    // Runs backwards, from 275 down to 85 degrees, so that the outline carries on from the outer
    // arc's end without crossing itself.
    const Outline bite = Arc(0.66f, 275, 85, 8, {0.42f, 0});
    outline.insert(outline.end(), bite.begin(), bite.end());
    return Patch(outline);
}

Shape Wave() {
    Outline line;
    for (int i = 0; i <= 16; ++i) line.push_back({-0.9f + 0.1125f * float(i), 0.14f * std::sin(float(i) * Pi / 4)});
    return Stroke(line, 0.17f);
}

Shape Stitches() {
    const Shape strand = Disc(0.24f, {}, {}, 10).Scale(0.45f, 1, 1).Turn(0, 32, 0).Move(0.13f, 0, 0);
    return strand.Pair().Move(-0.56f, 0, -0.5f).Row(3, {0.56f, 0, 0}).Row(3, {0, 0, 0.5f});
}

Shape Magnet() {
    const Shape arm = Quad(0.36f, 0.45f).Move(0.55f, 0, 0.125f) + Quad(0.36f, 0.3f).Move(0.55f, 0, 0.62f);
    return Stroke(Arc(0.55f, 175, 365, 10, {0, -0.1f}), 0.36f) + arm.Pair();
}

Shape Footprint() {
    const Shape toe = Disc(0.3f, {}, {}, 10).Scale(0.5f, 1, 1).Move(0, 0, 0.78f);
    // The side toes turn after the toe has been moved out, so they swing round the pad. The last
    // move centres the whole: z -0.42 to 1.08 becomes -0.72 to 0.78.
    return Shape{Disc(0.42f), toe, toe.Turn(0, 42, 0).Pair()}.Move(0, 0, -0.3f);
}

Shape Bolt() {
    return Patch({{0.35f, 1}, {-0.55f, -0.12f}, {-0.05f, -0.12f}, {-0.35f, -1}, {0.55f, 0.2f}, {0.05f, 0.2f}});
}

Shape Harlequin() {
    return Patch({{0, 0.07f}, {0.4f, 0.5f}, {0, 0.93f}, {-0.4f, 0.5f}}).Around(4).Scale(0.8f, 1, 1.05f);
}

Shape Sun() {
    return Disc(0.42f) + Patch({{-0.13f, 0.56f}, {0.13f, 0.56f}, {0, 0.95f}}).Around(10);
}

Shape Twinkles() {
    const Shape twinkle = Patch(StarOutline(0.75f, 4, 0.35f));
    return {twinkle, twinkle.Scale(0.4f).Move(0.6f, 0, 0.6f).Around(2)};
}

/// Each fits a circle of radius 1.
const std::map<std::string, Shape (*)()> Motifs = {
    {"stitches", Stitches},
    {"honeycomb", [] { return Disc(0.3f, {}, {}, 6) + Disc(0.24f, {}, {}, 6).Move(0, 0, 0.66f).Around(6); }},
    {"magnet", Magnet},
    {"footprint", Footprint},
    {"bolt", Bolt},
    {"burst", [] { return Patch(StarOutline(0.95f, 9, 0.55f)); }},
    {"harlequin", Harlequin},
    {"crescent", Crescent},
    {"sun", Sun},
    {"waves",
     [] {
         return Wave().Move(0, 0, -0.55f).Row(3, {0, 0, 0.55f});
     }},
    {"twinkles", Twinkles},
};

/// Blocks of two colours in turn: the eye reads speed from them.
Shape Kerb(float length, Color color) {
    const Shape block = Box({KerbWidth, 0.34f, BandLength}, 0.07f);
    const Shape pair = block.Paint(color) + block.Move(0, 0, BandLength);
    // The first block starts at the low z end and the count of pairs rounds up. A length of 20
    // takes 5 pairs, from z -10 to 10; a length of 10 takes 3, from -5 to 7, past the far end.
    return pair.Move(0, -0.02f, (BandLength - length) / 2)
        .Row(CeilToInt(length / BandLength / 2), {0, 0, 2 * BandLength});
}

/// What holds up a deck that spans from `left` to `right`.
Shape Understructure(float length, float left, float right) {
    const float middle = (left + right) / 2, width = right - left;
    const Shape girder = Box({width, 0.7f, length}).Move(middle, -0.4f, 0).Paint(Concrete.Darker(0.12f));
    const Shape lantern = {
        Box({0.7f, 0.3f, 0.44f}, 0.1f).Move(-0.12f, -0.2f, 0).Paint(Concrete),
        Rod({}, axis::Up * 0.7f, 0.045f, 5).Paint(Concrete),
        Sphere(0.15f, 8).Move(0, 0.8f, 0).Paint(Color::Hex(0xFFF6CF)).Glowing(0.8f),
    };
    // Paired about x 0 first and only then moved to the deck's middle, because the belt makes a
    // RoadPiece lopsided. Pairing after the move would set the copies about the road's centre
    // instead.
    const Shape pillar = lantern.Move(width / 2 + 0.22f, 0, 0).Pair() +
                         Cylinder(0.55f, 24, 0, 8).Move(width / 2 - 0.5f, -12.7f, 0).Pair().Paint(Concrete);
    const int pillars = CeilToInt(length / PieceLength);
    return girder + pillar.Move(middle, 0, (PieceLength - length) / 2).Row(pillars, {0, 0, PieceLength});
}

/// Between the road and the belt.
Shape BeltRail() {
    return Box({0.09f, 0.1f, PieceLength}).Move(FeverLaneX + FeverLaneWidth / 2, 0.01f, 0);
}

Shape Markings(const RoadLook& look) {
    const Shape dashes = Quad(0.07f, 1.1f).Move(LaneX - 0.1f, 0, -8.75f).Row(8, {0, 0, 2.5f}).Pair();
    const Shape edges = Quad(0.06f, PieceLength).Move(RoadHalfWidth - 0.16f, 0, 0).Pair();
    // The lookup throws for a name that is not in the table, so names should pass IsRoadMotif
    // first. The two copies lie at z -5 and 5.
    const Shape motifs = Motifs.at(look.motif)().Scale(0.85f, 1, 1.15f).Move(0, 0, -5).Row(2, {0, 0, 10});
    return ((dashes + edges).Paint(look.marking) + motifs.Paint(Lerp(look.surface, look.kerb, 0.42f)))
        .Move(0, PaintY, 0);
}

}  // namespace

bool IsRoadMotif(const std::string& name) {
    return Motifs.contains(name);
}

Shape RoadDeck(float length) {
    const Shape band = Quad(RoadWidth, BandLength);
    const Shape pair = band + band.Move(0, 0, BandLength).Paint(palette::White.Darker(0.045f));
    // Rounds up to whole pairs of bands just as Kerb does, so for equal lengths the bands and the
    // kerb blocks line up.
    return pair.Move(0, 0, (BandLength - length) / 2).Row(CeilToInt(length / BandLength / 2), {0, 0, 2 * BandLength});
}

Shape RoadFrame(float length, Color kerb) {
    const float edge = RoadHalfWidth + KerbWidth;
    return Kerb(length, kerb).Move(RoadHalfWidth + KerbWidth / 2, 0, 0).Pair() + Understructure(length, -edge, edge);
}

Shape RoadPiece(const RoadLook& look) {
    // The far side of the belt, with 0.05 to spare. The kerb and the girder reach out to here,
    // while the deck stays RoadWidth wide.
    const float left = FeverLaneX - FeverLaneWidth / 2 - 0.05f;
    const Shape kerb = Kerb(PieceLength, look.kerb);
    return {
        RoadDeck(PieceLength).Tint(look.surface),
        Markings(look),
        BeltRail(),
        kerb.Move(left - KerbWidth / 2, 0, 0),
        kerb.Move(RoadHalfWidth + KerbWidth / 2, 0, 0),
        Understructure(PieceLength, left - KerbWidth, RoadHalfWidth + KerbWidth),
    };
}

}  // namespace models
