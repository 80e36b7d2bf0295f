#pragma once

#include "game/core/flow/GameManager.h"

namespace templates {

/// A piece of road and a material for each unlockable hero, from assets/tables/roads.json.
engine::List<GameManager::RoadData> RoadLooks();

/// Makes a runner as fast as the row, and as quick to follow the finger.
void TuneMovement(KorvelEngine::Scripts::Characters::CharacterController& movement);
/// The material of the belt on a piece of road, whose texture can be run along it.
engine::MaterialPtr BeltOf(const engine::SceneObject& piece);

}  // namespace templates
