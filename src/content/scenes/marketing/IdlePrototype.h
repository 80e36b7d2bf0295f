#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The older idle battle beside the managers of a run: its own row, roster and runner on a short road of coins, a
/// bump, a gap, the finish line, a money tank and the prize hand. The buttons start it, fire and give it gates.
void BuildIdlePrototype(engine::Scene& scene);

}  // namespace scenes
