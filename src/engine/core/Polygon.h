#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A closed outline, as indexes into a list of points.
using Contour = std::vector<uint32_t>;

/// Above zero when the contour runs counter-clockwise.
float SignedArea(std::span<const Vec2> points, const Contour& contour);

/// Fills the contours with counter-clockwise triangles, adding no points. Counter-clockwise contours are solid, and may
/// be concave or overlap; a clockwise one is a hole in the smallest that surrounds it.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> points, std::vector<Contour> contours);

/// The working lists of `Triangulate`, for a caller that triangulates often and keeps them.
struct Triangulation {
    std::vector<uint32_t> solids, holes;  ///< Places among the contours.
    std::vector<std::array<uint32_t, 3>> triangles;
};
/// The same, leaving the triangles in `lists.triangles`. The contours are used up.
void Triangulate(std::span<const Vec2> points, std::span<Contour> contours, Triangulation& lists);

}  // namespace engine
