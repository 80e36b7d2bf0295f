#pragma once

namespace scenes {

struct RunnerScene;

/// The bosses, with their views, the aim marker and their part of the run's screen. All of it stays switched off, and
/// levels end at the tanks, until the player has a second hero.
void AddBossFight(RunnerScene& s);

}  // namespace scenes
