#pragma once

namespace scenes {

struct RunnerScene;

/// The fever mode: its manager, its rockets, the rush round the row and the timer bar. It needs the row, and runs the
/// belts of whatever roads the scene has by then.
void AddFever(RunnerScene& s);

}  // namespace scenes
