#pragma once

namespace scenes {

struct RunnerScene;

/// The managers that deal with the outside services, and the screens on which those appear.
void AddServices(RunnerScene& s);
/// What the services need of the menu: room for the banner, and the buttons that the A/B test switches.
void AddMenuServices(RunnerScene& s);

}  // namespace scenes
