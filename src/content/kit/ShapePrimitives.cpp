/*
 * Builds the primitives out of rings of vertices and flat fills. A round solid starts as a profile
 * of points with normals; Revolve copies it round y and JoinRings stitches neighbouring rings
 * together through AddTriangle. That turns each triangle towards the normals of its vertices and
 * drops empty ones, so builders must set outward normals before joining but need not mind the
 * winding, and may collapse a ring to a point. Solids between two points are made upright at the
 * origin, then turned, then moved.
 */
#include "content/kit/Shape.h"

#include <numeric>

#include "engine/core/Polygon.h"

using namespace engine;

namespace kit {
namespace {

/// A point of a lathe's profile or an extrusion's outline, with the way it faces.
struct EdgePoint {
    Vec2 position, normal;
};

Vec2 Heading(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// The right-hand side of the way from `a` to `b`.
Vec2 Outward(Vec2 a, Vec2 b) {
    return Normalized({b.y - a.y, a.x - b.x, 0});
}

/// Adds a triangle that faces the way its vertices do; one without area is left out.
void AddTriangle(Shape& shape, size_t a, size_t b, size_t c) {
    const auto &va = shape.vertices[a], &vb = shape.vertices[b], &vc = shape.vertices[c];
    // With unit edges this length is the sine of the angle at `a`, so the test rejects slivers
    // whatever their size.
    const Vec3 front = glm::cross(Normalized(vb.position - va.position), Normalized(vc.position - va.position));
    if (Length(front) < 1e-4f || Distance(vb.position, vc.position) < 1e-5f) return;
    if (glm::dot(front, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    shape.indices.insert(shape.indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

/// Skins vertices that were added as closed rings of `ringSize` each.
void JoinRings(Shape& shape, size_t ringSize) {
    // The shape must hold nothing but rings at this point, so vertices of other kinds go in
    // afterwards. The last ring serves only as the far side, and the modulo joins the end of a
    // ring to its start.
    for (size_t ring = 0; ring + ringSize < shape.vertices.size(); ring += ringSize) {
        for (size_t i = 0; i < ringSize; ++i) {
            const size_t a = ring + i, b = ring + (i + 1) % ringSize;
            AddTriangle(shape, a, b, b + ringSize);
            AddTriangle(shape, a, b + ringSize, a + ringSize);
        }
    }
}

Shape Revolve(const std::vector<EdgePoint>& profile, int sides) {
    Shape shape;
    for (const auto& [point, normal] : profile) {
        for (int i = 0; i < sides; ++i) {
            // The half step turns a flat towards x instead of a corner: 4 sides put the vertices
            // at 45, 135, 225 and 315 degrees.
            const Vec2 out = Heading(360 * (float(i) + 0.5f) / float(sides));
            shape.vertices.push_back(
                {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
    }
    JoinRings(shape, sides);
    return shape;
}

void AddArc(std::vector<EdgePoint>& profile, Vec2 center, float radius, float from, float to, int steps) {
    // The points of the unit arc double as the normals. With a radius of 0 they share one place
    // but face different ways, which makes a sharp edge.
    for (Vec2 normal : Arc(1, from, to, steps)) profile.push_back({center + normal * radius, normal});
}

/// The one or two ways a corner faces: a gentle bend shares its shading, a sharp one does not.
std::vector<Vec2> CornerNormals(Vec2 before, Vec2 after, float crease) {
    // A crease of 50 sets the limit at a dot product of about 0.64: a 45 degree bend has 0.71 and
    // gets one shared normal, a right angle has 0 and gets two.
    if (glm::dot(before, after) < std::cos(Radians(crease))) return {before, after};
    return {Normalized(Vec3(before + after, 0))};
}

Contour InOrder(const Outline& outline) {
    Contour contour(outline.size());
    std::iota(contour.begin(), contour.end(), 0);
    return contour;
}

/// A flat face within a counter-clockwise outline.
Shape Fill(const Outline& outline, float z, Vec3 normal) {
    Shape shape;
    for (Vec2 point : outline) shape.vertices.push_back({Vec3(point, z), normal});
    for (const auto& [a, b, c] : Triangulate(outline, {InOrder(outline)})) AddTriangle(shape, a, b, c);
    return shape;
}

Outline CounterClockwise(Outline outline) {
    // Needed because Outward points out of the outline only when it runs counter-clockwise.
    if (SignedArea(outline, InOrder(outline)) < 0) std::ranges::reverse(outline);
    return outline;
}

Shape SharpBox(Vec3 size) {
    const Shape top = Quad(1, 1).Move(0, 0.5f, 0);
    // Four copies round z give the top, the bottom and both x sides; two of the tilted copy give
    // the z sides. Each face has its own vertices, which keeps the edges sharp.
    return (top.Around(4, axis::Forward) + top.Turn(90, 0, 0).Around(2)).Scale(size);
}

}  // namespace

Shape Box(Vec3 size, float radius, int steps) {
    if (radius <= 0) return SharpBox(size);
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;

    // A sphere whose eight octants are pulled apart, closed by a lid at each end.
    Shape shape;
    for (const float half : {-1.0f, 1.0f}) {
        for (Vec2 slope : Arc(1, half < 0 ? -90 : 0, half < 0 ? 0 : 90, steps)) {
            for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const Vec2 corner = glm::sign(Heading(quarter + 45));
                for (Vec2 out : Arc(1, quarter, quarter + 90, steps)) {
                    const Vec3 normal{out.x * slope.x, slope.y, out.y * slope.x};
                    shape.vertices.push_back({core * Vec3(corner.x, half, corner.y) + normal * radius, normal});
                }
            }
        }
    }
    const size_t quarter = steps + 1;
    JoinRings(shape, 4 * quarter);
    // On the first and last ring the slope is vertical, so the points of a quarter coincide and
    // its first one stands for the corner: with one step those are 0, 2, 4 and 6, then 24, 26, 28
    // and 30.
    for (size_t lid : {size_t(0), shape.vertices.size() - 4 * quarter}) {
        AddTriangle(shape, lid, lid + quarter, lid + 2 * quarter);
        AddTriangle(shape, lid, lid + 2 * quarter, lid + 3 * quarter);
    }
    return shape;
}

Shape Sphere(float radius, int sides) {
    std::vector<EdgePoint> profile;
    AddArc(profile, {}, radius, -90, 90, std::max(2, (sides + 1) / 2));
    return Revolve(profile, sides);
}

Shape Dome(float radius, int sides) {
    std::vector<EdgePoint> profile;
    AddArc(profile, {}, radius, 0, 90, std::max(2, sides / 4));
    return Revolve(profile, sides);
}

Shape Capsule(float radius, float height, int sides) {
    const float half = std::max(height / 2 - radius, 0.0f);
    return Limb({0, -half, 0}, {0, half, 0}, radius, radius, sides);
}

Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = Distance(from, to);
    // When one end ball holds the other, no cone can touch both and asin could leave its range;
    // this also catches equal ends at a length of 0.
    if (length <= std::abs(fromRadius - toRadius)) return Sphere(std::max(fromRadius, toRadius), sides).Move(from);
    // The angle at which the cone touches both balls: radii 0.3 and 0.1 over a length of 0.4 give
    // 30 degrees, so the lower arc runs from -90 to 30 and the upper from 30 to 90, with no kink
    // between.
    const float taper = Degrees(std::asin((fromRadius - toRadius) / length));
    const int steps = std::max(2, sides / 4);
    std::vector<EdgePoint> profile;
    AddArc(profile, {}, fromRadius, -90, taper, steps);
    AddArc(profile, {0, length}, toRadius, taper, 90, steps);
    return Revolve(profile, sides).Toward(to - from).Move(from);
}

Shape Limb(Vec3 from, Vec3 to, float radius) {
    return Limb(from, to, radius, radius);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    bevel = std::min({bevel, radius, height / 2});
    const Vec2 core = Vec2(radius, height / 2) - bevel;
    std::vector<EdgePoint> profile{{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {core.x, -core.y}, bevel, -90, 0, 1);
    AddArc(profile, core, bevel, 0, 90, 1);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Revolve(profile, sides);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Cylinder(radius, Distance(from, to), 0, sides).Toward(to - from).Move((from + to) / 2.0f);
}

Shape Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Shape Spike(Vec3 base, Vec3 tip, float radius, int sides) {
    return Cone(radius, Distance(base, tip), sides).Toward(tip - base).Move(base);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<EdgePoint> profile;
    // The last ring repeats the first, which closes the tube, since JoinRings does not join the
    // last ring to the first.
    AddArc(profile, {radius, 0}, thickness, 0, 360, tubeSides);
    return Revolve(profile, sides);
}

Shape Lathe(const Outline& profile, int sides, float crease) {
    std::vector<EdgePoint> points;
    for (size_t i = 0; i < profile.size(); ++i) {
        // An end point has one neighbour, so its only edge is used twice and it gets a single
        // normal. A profile that is not empty needs at least two points.
        const size_t before = std::max<size_t>(i, 1), after = std::min(i + 1, profile.size() - 1);
        for (Vec2 normal : CornerNormals(Outward(profile[before - 1], profile[before]),
                                         Outward(profile[after - 1], profile[after]), crease)) {
            points.push_back({profile[i], normal});
        }
    }
    return Revolve(points, sides);
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    constexpr float Crease = 40, LongestMitre = 2.5f;
    const Outline outer = CounterClockwise(outline);
    bevel = std::min(bevel, depth / 2);

    Outline inner;
    std::vector<EdgePoint> wall;
    std::vector<size_t> corners;
    for (size_t i = 0; i < outer.size(); ++i) {
        const Vec2 before = Outward(outer[(i + outer.size() - 1) % outer.size()], outer[i]);
        const Vec2 after = Outward(outer[i], outer[(i + 1) % outer.size()]);
        const Vec2 middle = Normalized(Vec3(before + after, 0));
        // A square corner has a dot product of 0.71, so it moves 1.41 bevels along the diagonal,
        // which is one bevel from each edge. The floor of 0.4 keeps a sharp tip from moving more
        // than 2.5 bevels.
        inner.push_back(outer[i] - middle * bevel / std::max(glm::dot(middle, after), 1 / LongestMitre));
        for (Vec2 normal : CornerNormals(before, after, Crease)) {
            wall.push_back({outer[i], normal});
            corners.push_back(i);
        }
    }

    Shape shape;
    const float z = depth / 2;
    for (size_t i : corners) shape.vertices.push_back({Vec3(inner[i], -z), axis::Back});
    for (const float level : {bevel - z, z - bevel}) {
        for (const auto& [point, normal] : wall) shape.vertices.push_back({Vec3(point, level), Vec3(normal, 0)});
    }
    for (size_t i : corners) shape.vertices.push_back({Vec3(inner[i], z), axis::Forward});
    // Joined before the faces are added, while the shape holds only its four rings.
    JoinRings(shape, wall.size());
    return {shape, Fill(inner, -z, axis::Back), Fill(inner, z, axis::Forward)};
}

Shape Star(float radius, float depth, int points, float innerShare) {
    Shape half;
    for (Vec2 point : StarOutline(radius, points, innerShare)) half.vertices.push_back({Vec3(point, 0), axis::Back});
    const size_t rim = half.vertices.size();
    half.vertices.push_back({{0, 0, -depth / 2}, axis::Back});
    for (size_t i = 0; i < rim; ++i) AddTriangle(half, rim, i, (i + 1) % rim);
    return (half + half.Scale(1, 1, -1)).Faceted();
}

Shape Tube(const Path& path, float fromRadius, float toRadius, int sides) {
    Shape shape;
    const size_t last = path.size() - 1;
    Quat frame;
    for (size_t i = 0; i <= last; ++i) {
        // An end looks along its one piece; a point between looks from the one before it to the
        // one after. The path needs at least two points.
        const Vec3 ahead = Normalized(path[std::min(i + 1, last)] - path[std::max<size_t>(i, 1) - 1]);
        // Turning the previous ring by the least that will do keeps the hose from twisting.
        frame = FromToRotation(frame * axis::Forward, ahead) * frame;
        const float radius = Lerp(fromRadius, toRadius, float(i) / float(last));
        const auto addTip = [&](Vec3 out) {
            // A whole ring in one spot, 0.7 radii beyond the end, closes the hose with a blunt
            // point. It goes in before the first ring and after the last, since rings are joined
            // in the order they were added.
            shape.vertices.insert(shape.vertices.end(), sides, {path[i] + out * radius * 0.7f, out});
        };
        if (i == 0) addTip(-ahead);
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = frame * Vec3(Heading(360 * float(side) / float(sides)), 0);
            shape.vertices.push_back({path[i] + out * radius, out});
        }
        if (i == last) addTip(ahead);
    }
    JoinRings(shape, sides);
    return shape;
}

Shape Tube(const Path& path, float radius) {
    return Tube(path, radius, radius);
}

Shape Gem(float radius, float height, int facets) {
    const float top = height / 2;
    return Lathe({{0, -top}, {radius, top * 0.35f}, {radius * 0.6f, top}, {0, top}}, facets).Faceted();
}

Shape Crystal(float radius, float height, int facets) {
    const float top = height / 2, shoulder = std::max(top - radius * 1.2f, 0.0f);
    return Lathe({{0, -top}, {radius * 0.85f, -shoulder}, {radius, shoulder}, {0, top}}, facets).Faceted();
}

Shape Quad(float width, float length) {
    return Fill({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0, axis::Back).Turn(90, 0, 0).Scale(width / 2, 1, length / 2);
}

Shape Disc(float radius, Color middle, Color rim, int sides) {
    // Listed from rim to middle so that it faces up. Vertices lie only at those two places, so the
    // colours between them come from blending across the triangles.
    return Lathe({{radius, 0}, {0, 0}}, sides).PaintBy([&](Vec3 p) { return Lerp(middle, rim, Length(p) / radius); });
}

Path Curve(const Path& points, int steps) {
    const auto at = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    Path path;
    for (int i = 0; i + 1 < int(points.size()); ++i) {
        // A Catmull-Rom spline: t = 0 gives b, and t = 1 would give c, where the next piece
        // starts; the very last point is added after the loop. Beyond the ends, the end point
        // stands in for the missing neighbour. 3 points with 4 steps make 2 * 4 + 1 = 9.
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    path.push_back(points.back());
    return path;
}

Outline Arc(float radius, float from, float to, int steps, Vec2 center) {
    Outline arc;
    // Both ends are included, so there are steps + 1 points, and `steps` must be at least 1.
    for (int i = 0; i <= steps; ++i) arc.push_back(center + Heading(Lerp(from, to, float(i) / float(steps))) * radius);
    return arc;
}

Outline StarOutline(float radius, int points, float innerShare) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up and alternates tips with inner corners: 5 points put tips at 90 and
        // 162 degrees and an inner corner at 126.
        star.push_back(Heading(90 + 180 * float(i) / float(points)) * radius * (i % 2 ? innerShare : 1));
    }
    return star;
}

}  // namespace kit
