/*
 * Implements shapes as plain values: an operation edits a copy and returns it, while += changes
 * the shape it is called on. Edits that work vertex by vertex keep the count and order, which
 * morphs rely on; edits that need one value per triangle first split the shared vertices. Normals
 * and winding have to agree, so mirroring and adding a back side change both.
 */
#include "content/kit/Shape.h"

#include <span>

using namespace engine;

namespace kit {
namespace {

template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
    for (Shape::Vertex& vertex : shape.vertices) change(vertex);
    return shape;
}

/// Gives every triangle three vertices of its own and hands them to `change`.
template <class Change>
Shape WithEachTriangle(const Shape& source, Change change) {
    Shape shape;
    // A vertex used by two triangles becomes two: a quad of 4 vertices and 6 indices ends with 6
    // of each. Vertices that no triangle uses are dropped.
    for (uint32_t index : source.indices) {
        shape.indices.push_back(uint32_t(shape.vertices.size()));
        shape.vertices.push_back(source.vertices[index]);
    }
    for (size_t i = 0; i < shape.vertices.size(); i += 3) change(std::span(shape.vertices).subspan(i, 3));
    return shape;
}

void ReverseWinding(Shape& shape) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i], shape.indices[i + 1]);
}

}  // namespace

Shape::Shape(std::initializer_list<Shape> parts) {
    for (const Shape& part : parts) *this += part;
}

Shape& Shape::operator+=(const Shape& other) {
    // Inserting a vector's own range into itself is undefined, and the index loop would run over a
    // list that grows under it, so a shape is added to itself from a copy.
    if (&other == this) return *this += Shape(other);
    // Taken before the insert: with 10 vertices already here, index 2 of the other shape becomes
    // 12.
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape Shape::Move(Vec3 by) const {
    return WithEachVertex(*this, [&](Vertex& v) { v.position += by; });
}

Shape Shape::Turn(Quat rotation) const {
    return Transform(glm::mat4_cast(rotation));
}

Shape Shape::Toward(Vec3 direction) const {
    return Turn(FromToRotation(axis::Up, direction));
}

Shape Shape::Scale(Vec3 by) const {
    return Transform(Compose({}, {}, by));
}

Shape Shape::Transform(const Mat4& matrix) const {
    const glm::mat3 m(matrix);
    // For `Mirror` the cofactors are (1, -1, -1) on the diagonal; times a handedness of -1 they
    // become (-1, 1, 1), which flips just the x part of a normal.
    const float handedness = Sign(glm::determinant(m));
    // The cofactors do the work of the inverse transpose, and exist for a flattening matrix too.
    const glm::mat3 forNormals =
        glm::mat3(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1])) * handedness;
    // Dividing by the longest column keeps small normals from being lost when normalised: a scale
    // of 0.001 makes cofactors of 0.000001. The 1e-20 guards the division when all of them are
    // zero.
    const float size = std::max({Length(forNormals[0]), Length(forNormals[1]), Length(forNormals[2]), 1e-20f});
    Shape shape = WithEachVertex(*this, [&](Vertex& v) {
        v.position = TransformPoint(matrix, v.position);
        v.normal = Normalized(forNormals * v.normal / size);
    });
    if (handedness < 0) ReverseWinding(shape);
    return shape;
}

Shape Shape::Warp(const std::function<Vec3(Vec3)>& place) const {
    constexpr float Nudge = 0.001f;
    return WithEachVertex(*this, [&](Vertex& v) {
        // Two tangents are built so that along cross across is the normal again. The helper axis
        // changes when the normal is nearly vertical, since its cross product with up would then
        // vanish. `place` is also called 0.001 off the vertex in both directions, so it must be
        // defined there.
        const Vec3 along = Normalized(glm::cross(v.normal, std::abs(v.normal.y) < 0.9f ? axis::Up : axis::Right));
        const Vec3 across = glm::cross(v.normal, along);
        const Vec3 moved = place(v.position);
        const auto slope = [&](Vec3 direction) { return (place(v.position + direction * Nudge) - moved) / Nudge; };
        v.normal = Normalized(glm::cross(slope(along), slope(across)));
        v.position = moved;
    });
}

Shape Shape::Row(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += Move(step * float(i));
    return row;
}

Shape Shape::Around(int count, Vec3 about) const {
    Shape ring;
    // Divides by count, not count - 1, so that the last copy does not land on the first: 4 gives
    // 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) ring += Turn(AngleAxis(360.0f * float(i) / float(count), about));
    return ring;
}

Shape Shape::Paint(Color color) const {
    return WithEachVertex(*this, [&](Vertex& v) { v.color = color; });
}

Shape Shape::Gradient(Color from, Color to, Vec3 direction) const {
    float low = Infinity, high = -Infinity;
    for (const Vertex& v : vertices) {
        low = std::min(low, glm::dot(v.position, direction));
        high = std::max(high, glm::dot(v.position, direction));
    }
    return PaintBy([&](Vec3 p) { return Lerp(from, to, InverseLerp(low, high, glm::dot(p, direction))); });
}

Shape Shape::PaintBy(const std::function<Color(Vec3)>& colorAt) const {
    return WithEachVertex(*this, [&](Vertex& v) { v.color = colorAt(v.position); });
}

Shape Shape::PaintFaces(const std::function<Color(Vec3)>& colorAt) const {
    return WithEachTriangle(*this, [&](std::span<Vertex> corners) {
        const Color color = colorAt((corners[0].position + corners[1].position + corners[2].position) / 3.0f);
        for (Vertex& v : corners) v.color = color;
    });
}

Shape Shape::Tint(Color color) const {
    return WithEachVertex(*this, [&](Vertex& v) { v.color = v.color * color; });
}

Shape Shape::Glowing(float amount) const {
    return WithEachVertex(*this, [&](Vertex& v) { v.glow = amount; });
}

Shape Shape::Faceted() const {
    return WithEachTriangle(*this, [](std::span<Vertex> corners) {
        const Vec3 a = corners[0].position;
        // The normal comes from the winding, not from the old normals. Unit edges keep the cross
        // product of a tiny triangle from being tiny too.
        const Vec3 normal = glm::cross(Normalized(corners[1].position - a), Normalized(corners[2].position - a));
        for (Vertex& v : corners) v.normal = Normalized(normal);
    });
}

Shape Shape::TwoSided() const {
    Shape back = WithEachVertex(*this, [](Vertex& v) { v.normal = -v.normal; });
    ReverseWinding(back);
    return *this + back;
}

Shape Shape::Bone(int index) const {
    // Overwrites the index on every vertex, so call it on a part before adding that part to those
    // of other bones.
    return WithEachVertex(*this, [&](Vertex& v) { v.bone = index; });
}

Bounds Shape::Bounds() const {
    if (vertices.empty()) return {};
    engine::Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) bounds.Include(v.position);
    return bounds;
}

}  // namespace kit
