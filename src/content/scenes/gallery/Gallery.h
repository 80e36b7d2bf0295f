#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The showcase with a page for each family of models, turned by two arrows.
void BuildGallery(engine::Scene& scene);
/// The gallery's page of pets alone.
void BuildPetShowcase(engine::Scene& scene);

}  // namespace scenes
