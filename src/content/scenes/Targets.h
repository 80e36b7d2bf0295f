#pragma once

namespace scenes {

struct RunnerScene;

/// Hands the managers what gates, humans and the finish ask them for: materials, barriers, pickups and effects.
void AddTargets(RunnerScene& s);

}  // namespace scenes
