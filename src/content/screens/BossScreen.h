#pragma once

#include "engine/render/surfaces/Sprite.h"

class DebugSphere;

namespace engine {
class SceneObject;
}
namespace scenes {
struct RunnerScene;
}

namespace screens {

/// Adds the boss's health bar, the hints and the marker's sights to the run's screen, all under the object it gives.
engine::SceneObject& AddBossScreen(scenes::RunnerScene& s, DebugSphere& marker);

/// The ring that shows where a volley will land.
engine::Sprite TargetSprite();

}  // namespace screens
