#pragma once

#include <vector>

#include "engine/render/Renderer.h"

/// How the customisation videos paint a model: the main colour, or the colour of its texture's layer.
namespace Marketing::DIY::ColoringExtensions {

/// Writes "_Color" on the listed materials only.
void ChangeColorMain(engine::Renderer& renderer, engine::Color color, const std::vector<int>& materialIndexes);
/// Writes "_Layer1Color" on the listed materials only.
void ChangeColorLayer(engine::Renderer& renderer, engine::Color color, const std::vector<int>& materialIndexes);

}  // namespace Marketing::DIY::ColoringExtensions
