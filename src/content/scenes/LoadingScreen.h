#pragma once

#include <span>

#include "engine/render/Graphics.h"

namespace engine {
class Scene;
}

namespace scenes {

/// What the loading screen, then the menu, then a new player's first level draw, in that order, for the driver to
/// compile while the loading screen shows and the first level waits for its first tap.
std::span<const engine::ShaderUse> FirstShaders();
/// How many of them the loading screen's first frame waits for.
constexpr size_t LoadingScreenShaders = 2;
/// How many of them the loading screen holds the menu back for.
constexpr size_t MenuShaders = 16;

/// Scene 0. It must touch no manager but the analytics: any other would be made blank, and then outrank scene 1's.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
