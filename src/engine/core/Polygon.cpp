#include "engine/core/Polygon.h"

namespace engine {
namespace {

using Points = std::span<const Vec2>;
using Triangles = std::vector<std::array<uint32_t, 3>>;

/// Above zero when `p` lies to the left of the way from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// The point at a place of a contour, counting on round its end.
Vec2 At(Points points, const Contour& contour, size_t place) {
    return points[contour[place % contour.size()]];
}

bool Surrounds(Points points, const Contour& contour, Vec2 p) {
    bool inside = false;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = At(points, contour, i), b = At(points, contour, i + 1);
        if ((a.y > p.y) != (b.y > p.y) && (Side(a, b, p) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

/// Whether a line from that corner to `p` sets off into the solid and crosses no edge.
bool Sees(Points points, const Contour& contour, size_t corner, Vec2 p) {
    const Vec2 before = At(points, contour, corner + contour.size() - 1), from = At(points, contour, corner),
               after = At(points, contour, corner + 1);
    const bool leftOfFirst = Side(before, from, p) > 0, leftOfSecond = Side(from, after, p) > 0;
    if (Side(before, from, after) > 0 ? !(leftOfFirst && leftOfSecond) : !(leftOfFirst || leftOfSecond)) return false;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = At(points, contour, i), b = At(points, contour, i + 1);
        if (Side(a, b, from) * Side(a, b, p) < 0 && Side(from, p, a) * Side(from, p, b) < 0) return false;
    }
    return true;
}

/// Joins a hole to its solid by a slit of no width. The hole starts at its rightmost point, and those further right
/// are joined already, so a slit that leads right meets no other hole.
void JoinHole(Points points, Contour& solid, Contour& hole) {
    const Vec2 start = points[hole.front()];
    size_t best = 0;
    float nearest = Infinity;
    for (size_t corner = 0; corner < solid.size(); ++corner) {
        const Vec2 p = points[solid[corner]];
        const float distance = glm::distance(p, start);
        if (p.x < start.x || distance >= nearest || !Sees(points, solid, corner, start)) continue;
        best = corner;
        nearest = distance;
    }
    hole.insert(hole.end(), {hole.front(), solid[best]});
    solid.insert(solid.begin() + std::ptrdiff_t(best + 1), hole.begin(), hole.end());
}

void ClipEars(Points points, Contour& left, Triangles& triangles) {
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const uint32_t before = left[(at + left.size() - 1) % left.size()], after = left[(at + 1) % left.size()];
        const Vec2 a = points[before], b = points[left[at]], c = points[after];
        const auto isInside = [&](uint32_t i) {
            const Vec2 p = points[i];
            return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 && Side(c, a, p) >= 0;
        };
        const bool isEar = Side(a, b, c) >= 0 && std::ranges::none_of(left, isInside);
        // An outline that crosses itself runs out of ears; cutting on regardless still ends, and leaves no gap.
        if (!isEar && ++misses <= left.size()) continue;
        triangles.push_back({before, left[at], after});
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
}

}  // namespace

float SignedArea(Points points, const Contour& contour) {
    float doubled = 0;
    for (size_t i = 2; i < contour.size(); ++i)
        doubled += Side(points[contour[0]], points[contour[i - 1]], points[contour[i]]);
    return doubled / 2;
}

Triangles Triangulate(Points points, std::vector<Contour> contours) {
    Triangulation lists;
    Triangulate(points, contours, lists);
    return std::move(lists.triangles);
}

void Triangulate(Points points, std::span<Contour> contours, Triangulation& lists) {
    const auto areaOf = [&](uint32_t contour) { return SignedArea(points, contours[contour]); };
    const auto xOf = [&](uint32_t point) { return points[point].x; };
    const auto startOf = [&](uint32_t hole) { return xOf(contours[hole].front()); };
    auto& [solids, holes, triangles] = lists;
    solids.clear();
    holes.clear();
    triangles.clear();
    for (uint32_t contour = 0; contour < contours.size(); ++contour)
        (areaOf(contour) < 0 ? holes : solids).push_back(contour);

    for (const uint32_t hole : holes)
        std::ranges::rotate(contours[hole], std::ranges::max_element(contours[hole], {}, xOf));
    std::ranges::sort(holes, std::greater{}, startOf);
    std::ranges::sort(solids, {}, areaOf);

    for (const uint32_t hole : holes) {
        const auto around = std::ranges::find_if(solids, [&](uint32_t solid) {
            return areaOf(solid) > -areaOf(hole) && Surrounds(points, contours[solid], points[contours[hole].front()]);
        });
        if (around != solids.end()) {
            JoinHole(points, contours[*around], contours[hole]);
        } else {
            ClipEars(points, contours[hole], triangles);
        }
    }
    for (const uint32_t solid : solids) ClipEars(points, contours[solid], triangles);
}

}  // namespace engine
