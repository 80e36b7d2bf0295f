#pragma once

#include "engine/scene/SceneObject.h"

namespace templates {

/// The end of every level: the line, rows of money tanks, the wall and the prize hand, on a road of their own.
engine::SceneObject& Finish();
/// The pooled effect of a tank breaking.
engine::SceneObject& TankSmoke();

}  // namespace templates
