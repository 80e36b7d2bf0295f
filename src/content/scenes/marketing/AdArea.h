#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The area for advertising footage: a hero hand on a city square shoots at the aim marker while people run across
/// from both sides and climb the tower behind. Every hit pops money and answers in the hero's own way. Hold on the
/// square or the tower to aim; the buttons along the bottom switch heroes.
void BuildAdArea(engine::Scene& scene);

}  // namespace scenes
