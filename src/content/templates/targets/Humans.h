#pragma once

#include "engine/Core.h"

class Human;
enum class EnemyType : int;

namespace templates {

/// The kinds of bandit that a road crowd is drawn from. They face the row.
engine::List<engine::Ref<Human>> CrowdMembers();
/// Runs from the row, and drops a coin for every hit.
engine::SceneObject& BagThief();
/// Likewise, on a scooter that weaves across the road.
engine::SceneObject& MotorcycleThief();
engine::SceneObject& ShooterThief();
/// Seated, with its feet at the origin.
engine::SceneObject& TruckThief();
/// Has a club and a health bar.
engine::SceneObject& CityEnemy();
/// Walks down z, with a health bar and damage numbers.
engine::SceneObject& WaveEnemy(EnemyType type);

/// A bandit's skeleton under `figure`, one bone for each joint, at rest; in the joints' order.
engine::List<engine::Ref<engine::SceneObject>> AddBanditBones(engine::SceneObject& figure);

/// A crowd that jogs towards the row with its number over its head.
engine::SceneObject& RoadCrowd();
/// Enemies scattered over a city square.
engine::SceneObject& CityCrowd();

}  // namespace templates
