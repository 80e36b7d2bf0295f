#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The studio of the advertising videos: a hand to dress in colours and gadgets, a line-up, a shelf to frame by hand
/// with a grid over it, and the keys that give the row gates.
void BuildAdStudio(engine::Scene& scene);

}  // namespace scenes
