#pragma once

namespace scenes {

struct RunnerScene;

/// Leaves a marketing road with nothing over it that a recording should not show: the scratch save's empty balances,
/// the developers' key legend (the keys work all the same) and the first run's steering hint.
void ClearForFootage(RunnerScene& s);

}  // namespace scenes
