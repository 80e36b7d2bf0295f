#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The showcase for what normal play never uses: one working station after another, turned by two arrows.
void BuildWorkshop(engine::Scene& scene);

}  // namespace scenes
