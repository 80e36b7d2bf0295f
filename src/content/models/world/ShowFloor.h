#pragma once

#include "content/kit/Shape.h"

namespace models {

/// What the showcases stand on: a chequered floor at y 0, bright in the middle, that runs out into a sea under clouds.
kit::Shape ShowFloor();

}  // namespace models
