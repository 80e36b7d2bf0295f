#pragma once

#include "engine/Core.h"

// Rows of gates that span the road.

namespace templates {

/// Three fever gates, and the teseract on the belt that opens them.
engine::SceneObject& FeverPiece();
engine::SceneObject& FireOrIce();
engine::SceneObject& FireIceOrLightning();

}  // namespace templates
