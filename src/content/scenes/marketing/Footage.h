#pragma once

namespace scenes {

struct RunnerScene;

/// Leaves a marketing road with nothing over it that a recording should not show: the scratch save's empty balances,
/// the developers' key legend (the keys work all the same) and the first run's steering hint.
/// Without `rowFires` the runner only carries the camera and what leads it, and keeps its own row's shots.
void ClearForFootage(RunnerScene& s, bool rowFires = true);

}  // namespace scenes
