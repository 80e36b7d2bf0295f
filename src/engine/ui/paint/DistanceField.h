#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// For each pixel of a soft-edged mask (0 outside, 1 inside), how many pixels it lies outside the mask's edge;
/// negative inside.
std::vector<float> DistanceField(std::span<const float> coverage, Int2 size);

}  // namespace engine
