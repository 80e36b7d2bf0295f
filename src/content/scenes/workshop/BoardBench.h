#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The real menu, where a tap raises a crystal by a level, with buttons for what the game itself never asks of it.
void BuildBoardBench(engine::Scene& scene);

}  // namespace scenes
