#pragma once

#include "engine/scene/SceneObject.h"

// Holes in the road, which lose the level. Each leaves room for the row to pass.

namespace templates {

/// One lane wide; two may be placed side by side.
engine::SceneObject& Gap();
/// Half the road wide, for the left or right of a pair.
engine::SceneObject& WideGap();

}  // namespace templates
