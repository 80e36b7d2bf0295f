/*
 * Checks the shape builders against geometry that can be worked out by hand. One table of solids
 * with their expected volumes feeds both tests: the first compares the volume that the triangles
 * enclose, the second compares the stored normals with those of the flat faces.
 */
#include "content/kit/Shape.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace kit;

namespace {

struct Solid {
    const char* name;
    Shape shape;
    float volume;
};

/// Comes out wrong for a shape with a hole in its skin or a triangle facing inwards, once it is off the origin.
float EnclosedVolume(const Shape& shape) {
    float volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return shape.vertices[shape.indices[i + k]].position + Vec3(5, 7, 3); };
        // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of
        // this product. Faces turned away from the origin add and faces turned towards it
        // subtract, which leaves just the inside of a closed skin.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// The volumes are those of the ideal solids: the limb is a cylinder of 2 Pi with two half balls of
// 4 Pi / 3 together, and the elbow is a 2 by 2 square less a 1 by 1 corner. Scaling by 2, 0.5 and
// 1 keeps the volume, as does the shear.
std::vector<Solid> Solids() {
    const Outline elbow{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    return {
        {"sharp box", Box({1, 2, 3}), 6},
        {"rounded box", Box({1, 2, 3}, 0.1f, 2), 5.95f},
        {"box rounded into a ball", Box({2, 2, 2}, 5, 8), 4 * Pi / 3},
        {"sphere", Sphere(1, 32), 4 * Pi / 3},
        {"limb pointing down", Limb({}, {0, -2, 0}, 1, 1, 32), 10 * Pi / 3},
        {"cylinder", Cylinder(1, 2, 0.02f, 32), 2 * Pi},
        {"cone", Cone(1, 3, 32), Pi},
        {"torus", Torus(2, 0.5f, 32, 24), Pi * Pi},
        {"concave clockwise plate", Extrude(elbow, 1, 0.02f), 3},
        {"tube", Tube({{}, {0, 0, -10}, {0, 0, -20}}, 0.5f, 0.5f, 32), 5.1f * Pi},
        {"mirrored and squashed", Sphere(1, 32).Scale(2, 0.5f, 1).Mirror().Turn(10, 20, 30), 4 * Pi / 3},
        {"sheared", Box({1, 1, 1}).Warp([](Vec3 p) { return Vec3(p.x + 2 * p.y, p.y, p.z); }), 1},
    };
}

}  // namespace

TEST(Shape, SolidsAreClosedAndFaceOutwards) {
    // The 3% leaves room for round surfaces made of flat facets, which hold slightly less than the
    // ideal solid.
    for (const auto& [name, shape, volume] : Solids())
        EXPECT_NEAR(EnclosedVolume(shape), volume, volume * 0.03f) << name;
}

TEST(Shape, ShadingFollowsTheSurface) {
    for (const auto& [name, shape, volume] : Solids()) {
        const Shape flat = shape.Faceted();
        float widest = 0;
        for (size_t i = 0; i < shape.indices.size(); ++i) {
            // The faceted copy is read by corner, one vertex for each index, so its vertex i
            // belongs to the same corner as indices[i].
            widest = std::max(widest, Angle(shape.vertices[shape.indices[i]].normal, flat.vertices[i].normal));
        }
        EXPECT_LT(widest, 60) << name;
    }
}
