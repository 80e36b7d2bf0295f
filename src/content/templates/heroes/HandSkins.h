#pragma once

#include "engine/core/Math.h"
#include "game/pets/colouring/SkinTexture.h"

namespace templates {

/// The plain colours of the customize popup, in their order there.
const std::vector<engine::Color>& HandColours();
/// The skins, each with its pattern listed among the game's textures, so that a saved choice finds it again.
const std::vector<SkinTexture>& HandSkins();

}  // namespace templates
