#pragma once

#include "content/kit/Shape.h"

namespace models {

/// The crag that a boss stands on, so that its legs stand on something in every theme. Its top is at y 0, and it
/// reaches `depth` down, into the sea or the mist.
kit::Shape BossStage(float radius, float depth);

}  // namespace models
