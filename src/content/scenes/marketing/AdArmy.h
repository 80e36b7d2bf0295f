#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// A run beside an army of bullets that its gates widen and lengthen, to the monster of the boss scene, at which each
/// shot of the volley takes a column.
void BuildAdArmy(engine::Scene& scene);

}  // namespace scenes
