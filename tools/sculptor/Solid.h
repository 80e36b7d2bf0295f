#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace sculptor {

using engine::Vec3;

/// A region of space, measured in cells. A boss stands on y 0, is centred on x 0, and looks along +z.
struct Solid {
    std::function<bool(Vec3)> contains;

    Solid Mirror() const;
    /// Together with its mirror image.
    Solid Pair() const { return *this + Mirror(); }

    Solid operator+(const Solid& other) const;
    Solid operator-(const Solid& other) const;
    Solid operator&(const Solid& other) const;
};

/// From a ball at a `squareness` of 2 to nearly a box at 6.
Solid Blob(Vec3 center, Vec3 radii, float squareness = 2.4f);
Solid Ball(Vec3 center, float radius);
Solid Box(Vec3 min, Vec3 max);
/// A hose through the points, which tapers evenly.
Solid Limb(const std::vector<Vec3>& points, float fromRadius, float toRadius);
/// An upright cylinder that stands on `base`.
Solid Drum(Vec3 base, float radius, float height);
Solid Above(float y);
Solid Below(float y);
/// Level bands, `width` thick, one in every `period`.
Solid Stripes(int period, int width);
/// Balls strewn through all space, about one in each cube of that `spacing`.
Solid Spots(float spacing, float radius);

}  // namespace sculptor
