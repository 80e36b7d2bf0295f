/*
 * Describes shapes as functions that tell whether a point is inside. Each one captures its inputs
 * by value, so a combined solid holds its own copies of the solids it was made from. Nothing is
 * worked out until a point is asked about.
 */
#include "Solid.h"

#include "engine/core/Random.h"

using namespace engine;

namespace sculptor {

Solid Solid::Mirror() const {
    return {[inside = contains](Vec3 p) { return inside({-p.x, p.y, p.z}); }};
}

Solid Solid::operator+(const Solid& other) const {
    return {[a = contains, b = other.contains](Vec3 p) { return a(p) || b(p); }};
}

Solid Solid::operator-(const Solid& other) const {
    return {[a = contains, b = other.contains](Vec3 p) { return a(p) && !b(p); }};
}

Solid Solid::operator&(const Solid& other) const {
    return {[a = contains, b = other.contains](Vec3 p) { return a(p) && b(p); }};
}

// A higher exponent fills out the corners: a point at 0.8 of two radii sums to 1.28 at a
// squareness of 2 and is outside, but to 0.52 at 6 and is inside.
Solid Blob(Vec3 center, Vec3 radii, float squareness) {
    return {[=](Vec3 p) {
        const Vec3 share = glm::abs(p - center) / radii;
        if (glm::any(glm::greaterThan(share, Vec3(1)))) return false;
        return glm::dot(glm::pow(share, Vec3(squareness)), Vec3(1)) < 1;
    }};
}

Solid Ball(Vec3 center, float radius) {
    return {[=](Vec3 p) { return Distance(p, center) < radius; }};
}

Solid Box(Vec3 min, Vec3 max) {
    return {[=](Vec3 p) { return Bounds{min, max}.Contains(p); }};
}

Solid Limb(const std::vector<Vec3>& points, float fromRadius, float toRadius) {
    return {[=](Vec3 p) {
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Vec3 along = points[i + 1] - points[i];
            const float t = Clamp01(glm::dot(p - points[i], along) / glm::dot(along, along));
            // The taper goes by the count of segments, not their length: with three points and
            // radii 4 to 2, the middle point has 3.
            const float radius = Lerp(fromRadius, toRadius, (float(i) + t) / float(points.size() - 1));
            if (Distance(p, points[i] + along * t) < radius) return true;
        }
        return false;
    }};
}

Solid Drum(Vec3 base, float radius, float height) {
    return {[=](Vec3 p) {
        return p.y >= base.y && p.y < base.y + height && std::hypot(p.x - base.x, p.z - base.z) < radius;
    }};
}

Solid Above(float y) {
    return {[y](Vec3 p) { return p.y > y; }};
}

Solid Below(float y) {
    return {[y](Vec3 p) { return p.y < y; }};
}

Solid Stripes(int period, int width) {
    return {[=](Vec3 p) { return int(p.y) % period < width; }};
}

Solid Spots(float spacing, float radius) {
    return {[=](Vec3 p) {
        const Int3 cube(glm::floor(p / spacing));
        // Seeding by cube gives the same ball for every point asked about in it. Only the point's
        // own cube is tested, so the shift is scaled to the room left beside the ball, such as 2
        // for spacing 8 and radius 2.
        Generator chance(uint64_t(cube.x + 61 * (cube.y + 61 * cube.z)));
        const Vec3 center = (Vec3(cube) + 0.5f) * spacing + chance.InSphere() * (spacing / 2 - radius);
        return Distance(p, center) < radius;
    }};
}

}  // namespace sculptor
