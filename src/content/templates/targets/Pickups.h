#pragma once

#include "engine/scene/SceneObject.h"

namespace templates {

/// Give an object the look and the trigger of a pickup. It lies on the road with its origin just above the surface.
void BuildCoin(engine::SceneObject& root);
void BuildGem(engine::SceneObject& root);

/// The pooled pickups.
engine::SceneObject& DroppedCoin();
engine::SceneObject& DroppedGem();

// The pooled effects of being paid.
engine::SceneObject& CoinBurst();
engine::SceneObject& GemBurst();
engine::SceneObject& GiftBurst();

}  // namespace templates
