#pragma once

#include "game/core/flow/GameManager.h"

class Hand;
class Projectile;

// The pieces of the gates-and-fever advertisement: a hand that upgrades, the two marketing gates, the brute that ends
// the run, the fever's lobbed shot and the dark road.

namespace scenes::adgates {

/// How many looks the upgrading hand has, the plain one included.
inline constexpr int HandLevels = 5;

/// The row's hand of the first hero, which dresses up level by level.
Hand& UpgradingHand();
/// A counting gate that shows `value` until the run sets it.
engine::SceneObject& CountingGate(int value);
/// An upgrade gate that shows the model of `level` and the hits it needs.
engine::SceneObject& UpgradeGate(int hits, int level);
/// Walks down the road at the runner with a club.
engine::SceneObject& Brute();
Projectile& FeverShot();
GameManager::RoadData DarkRoad();
/// Nothing to see: the level feeds these, so that the road goes on being fed piece by piece past the scene's own
/// course, and the finish keeps its distance.
engine::SceneObject& CourseMarker();

}  // namespace scenes::adgates
