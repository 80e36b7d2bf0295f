#pragma once

namespace scenes {

struct RunnerScene;

/// The managers that deal with the outside services, and the screens on which those appear.
void AddServices(RunnerScene& s);

}  // namespace scenes
