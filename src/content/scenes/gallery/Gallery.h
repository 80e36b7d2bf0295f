#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The showcase with a page for each family of models, turned by two arrows.
void BuildGallery(engine::Scene& scene);

}  // namespace scenes
