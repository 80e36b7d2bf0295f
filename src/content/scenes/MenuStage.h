#pragma once

namespace scenes {

struct RunnerScene;

/// The world behind the menu, and the camera that shows it.
void AddMenuStage(RunnerScene& s);

}  // namespace scenes
