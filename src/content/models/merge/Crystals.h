#pragma once

#include "content/kit/Shape.h"

namespace models {

inline constexpr int CrystalCount = 21;

/// The look of one level of crystal. It fits a box of about 1.3 round its origin, and shows its best side to -z.
struct CrystalModel {
    const char* name;
    engine::Color color;
    kit::Shape shape;
};

/// For levels 1 to `CrystalCount`.
const CrystalModel& Crystal(int level);

}  // namespace models
