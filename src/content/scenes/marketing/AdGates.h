#pragma once

#include "engine/scene/Scenes.h"

namespace scenes {

/// The advertisement of gates and fever: the row shoots counting gates and crowds, takes four upgrade gates whose hands
/// fly onto it, and at the last of them lobs fever shots until a brute knocks it back, which wins.
void BuildAdGates(engine::Scene& scene);

}  // namespace scenes
