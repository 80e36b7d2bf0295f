#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The busiest that a run gets, for measuring: six hands at the fastest rate, and nothing but full crowds and gates.
/// The button "Next Hero" goes through the heroes.
void BuildCrowdTrial(engine::Scene& scene);

}  // namespace scenes
