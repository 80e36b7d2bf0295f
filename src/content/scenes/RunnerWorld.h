#pragma once

#include "content/templates/Road.h"

namespace scenes {

struct RunnerScene;

/// The levels, the road with its feed, the themes and the cameras of a run. The player must have been added.
void AddRunnerWorld(RunnerScene& s);
/// The sound manager with the music and every effect.
void AddSounds(RunnerScene& s);
void AddTouchInput(RunnerScene& s);

}  // namespace scenes
