#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

// Every model of the game is a sum of a few painted shapes:
//
//     const Shape post = Cylinder(0.1f, 2).Move(0, 1, 0).Paint(palette::Ink) + Sphere(0.3f).Move(0, 2, 0);
//
// Shapes are white, centred on the origin and stand along y, unless their comment says otherwise. `sides` is the
// number of steps round a curve: the one knob that trades looks for triangles.

namespace kit {

/// Smooth-shaded, vertex-coloured triangles. A value: every operation leaves it alone and answers with a changed copy.
class [[nodiscard]] Shape {
public:
    struct Vertex {
        engine::Vec3 position, normal;
        engine::Color color;
        int bone = 0;
        float glow = 0;  ///< From 0, lit by the sun, to 1, shining by itself.
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    Shape() = default;
    Shape(std::initializer_list<Shape> parts);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    Shape Move(engine::Vec3 by) const;
    Shape Move(float x, float y, float z) const { return Move({x, y, z}); }
    /// About the origin, by Euler angles in degrees.
    Shape Turn(float x, float y, float z) const { return Turn(engine::Euler(x, y, z)); }
    Shape Turn(engine::Quat rotation) const;
    /// Turned so that what pointed up points along `direction`.
    Shape Toward(engine::Vec3 direction) const;
    Shape Scale(engine::Vec3 by) const;
    Shape Scale(float x, float y, float z) const { return Scale({x, y, z}); }
    Shape Scale(float by) const { return Scale({by, by, by}); }
    Shape Transform(const engine::Mat4& matrix) const;
    /// Bends, tapers or dents: every point goes where `place` sends it, and the shading follows.
    Shape Warp(const std::function<engine::Vec3(engine::Vec3)>& place) const;

    /// Left and right exchanged.
    Shape Mirror() const { return Scale(-1, 1, 1); }
    /// The shape together with its mirror image: eyes, wheels, wings.
    Shape Pair() const { return *this + Mirror(); }
    /// `count` copies, each `step` further than the last.
    Shape Row(int count, engine::Vec3 step) const;
    /// `count` copies spread evenly round an axis through the origin.
    Shape Around(int count, engine::Vec3 about = engine::axis::Up) const;

    Shape Paint(engine::Color color) const;
    /// Blends from one end of the shape to the other along `direction`.
    Shape Gradient(engine::Color from, engine::Color to, engine::Vec3 direction = engine::axis::Up) const;
    /// Colours every vertex by its position, blending in between.
    Shape PaintBy(const std::function<engine::Color(engine::Vec3)>& colorAt) const;
    /// Colours every triangle by its centre, with crisp borders: stripes and patches.
    Shape PaintFaces(const std::function<engine::Color(engine::Vec3)>& colorAt) const;
    /// Multiplies the colours it has.
    Shape Tint(engine::Color color) const;
    /// Shines by itself, while still being drawn with the rest of its model.
    Shape Glowing(float amount = 1) const;
    /// Every triangle shaded flat, as on a crystal.
    Shape Faceted() const;
    /// Seen from behind as well.
    Shape TwoSided() const;
    /// Moves with that bone of a skinned renderer.
    Shape Bone(int index) const;

    engine::Bounds Bounds() const;
    int TriangleCount() const { return int(indices.size() / 3); }
};

using Outline = std::vector<engine::Vec2>;
using Path = std::vector<engine::Vec3>;

/// Edges rounded by `radius` in `steps` steps: 12 triangles when sharp, 44 with one step, 108 with two.
Shape Box(engine::Vec3 size, float radius = 0, int steps = 1);
/// About `sides` squared triangles.
Shape Sphere(float radius, int sides = 12);
/// The upper half of a sphere, open below.
Shape Dome(float radius, int sides = 12);
/// `height` includes the caps.
Shape Capsule(float radius, float height, int sides = 10);
/// A capsule round the line between two points, which may taper.
Shape Limb(engine::Vec3 from, engine::Vec3 to, float fromRadius, float toRadius, int sides = 8);
Shape Limb(engine::Vec3 from, engine::Vec3 to, float radius);
Shape Cylinder(float radius, float height, float bevel = 0, int sides = 12);
/// A flat-ended cylinder between two points.
Shape Rod(engine::Vec3 from, engine::Vec3 to, float radius, int sides = 8);
/// Stands on the origin.
Shape Cone(float radius, float height, int sides = 12);
/// A cone from the middle of its base to its tip.
Shape Spike(engine::Vec3 base, engine::Vec3 tip, float radius, int sides = 6);
/// Lies flat; `thickness` is the radius of its tube.
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
/// Spins (radius, height) points, listed from the bottom up the outside, round y. Bends sharper than `crease` degrees
/// stay sharp.
Shape Lathe(const Outline& profile, int sides = 12, float crease = 50);
/// A plate in the xy plane with softened edges. The outline may be concave and run either way round.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
/// A plump star in the xy plane, one point up.
Shape Star(float radius, float depth, int points = 5, float innerShare = 0.5f);
/// A closed hose along a path, tapering evenly.
Shape Tube(const Path& path, float fromRadius, float toRadius, int sides = 6);
Shape Tube(const Path& path, float radius);
/// A cut stone: a flat table, a crown and a pointed base.
Shape Gem(float radius, float height, int facets = 6);
/// A prism with a point at each end.
Shape Crystal(float radius, float height, int facets = 6);
/// Lies flat, facing up.
Shape Quad(float width, float length);
/// Lies flat, facing up, and blends from its middle to its rim.
Shape Disc(float radius, engine::Color middle = {}, engine::Color rim = {}, int sides = 16);

/// A smooth path through the points, with `steps` pieces between each two.
Path Curve(const Path& points, int steps = 4);
/// Part of a circle in the xy plane; angles are degrees from x towards y.
Outline Arc(float radius, float from, float to, int steps, engine::Vec2 center = {});
Outline StarOutline(float radius, int points = 5, float innerShare = 0.5f);

}  // namespace kit
