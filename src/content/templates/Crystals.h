#pragma once

#include "engine/render/surfaces/Sprite.h"
#include "engine/scene/SceneObject.h"

class Chest;

namespace templates {

/// The pooled crystals, from level 1 up. One stands upright to a level camera when it is turned by -45 about x, as
/// on the board.
engine::List<engine::Ref<Chest>> Crystals();

/// The picture of a crystal of any level from 1 up.
engine::Sprite CrystalIcon(int level);

}  // namespace templates
