#pragma once

namespace scenes {

struct RunnerScene;

/// The runner with its row of hands, the roster that fills it, and the managers that its shots ask.
void AddPlayerRow(RunnerScene& s);

/// The registry of hit effects and pickups, and the texts that float up from the row.
void AddEffects(RunnerScene& s);

}  // namespace scenes
