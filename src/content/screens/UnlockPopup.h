#pragma once

#include "engine/scene/SceneObject.h"

class CrystalPopup;

namespace screens {

/// Adds the unlock popup to `popups`, its cheers to `overlay`, and to `world` the stage on which its models turn.
CrystalPopup& BuildUnlockPopup(engine::SceneObject& popups, engine::SceneObject& overlay, engine::SceneObject& world);

}  // namespace screens
