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

}  // namespace engine
