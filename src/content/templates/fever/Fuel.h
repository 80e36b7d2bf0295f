#pragma once

#include "engine/Core.h"

// What is shot for the charge that opens the fever gates.

namespace templates {

/// The teseract rocket: a great cube of small ones on a plinth.
engine::SceneObject& FuelBlock();
/// One of those small ones, knocked loose.
engine::SceneObject& LooseCube();
/// The charge teseract: a glass tank that shows a percentage.
engine::SceneObject& ChargeBlock();

/// Takes out of play whatever comes up the belt as far as that z of an object in the middle of the road.
void AddBeltCatch(engine::SceneObject& object, float z = 0);

}  // namespace templates
