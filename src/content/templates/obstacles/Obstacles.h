#pragma once

#include "engine/scene/SceneObject.h"

// What stands on the road besides gates and humans. All are pooled.

namespace templates {

/// Each spans the whole road.
engine::SceneObject& TimberBridge();
engine::SceneObject& StoneBridge();

/// With two thieves on its bed.
engine::SceneObject& ThiefTruck();
/// Takes twice as many bullets.
engine::SceneObject& ArmouredTruck();

/// The keg stands `TntAhead` beyond its origin, so that its blast reaches the next item of a level.
engine::SceneObject& TntKeg();
inline constexpr float TntAhead = 3;

engine::SceneObject& SpeedStrip();
engine::SceneObject& CrystalCluster();

/// The bullet gates, which make three and five of each bullet.
engine::SceneObject& TripleLens();
engine::SceneObject& FiveFoldLens();

/// The bullet blockers. The second slides from side to side.
engine::SceneObject& Shield();
engine::SceneObject& SlidingShield();

}  // namespace templates
