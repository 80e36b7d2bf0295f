/*
 * Holds a piece still at its original local pose until `Drop` hands it to physics; enabling it
 * again restores that pose for the next use.
 */
#include "game/runner/gates/ObstacleItem.h"

#include "engine/Physics.h"

using namespace engine;

void ObstacleItem::OnCreate() {
    _startPos = Object().LocalPosition();
    _startRotation = Object().LocalRotation();
}

void ObstacleItem::OnEnable() {
    Object().SetLocalPosition(_startPos).SetLocalRotation(_startRotation);
    _rigidbody->isKinematic = true;
    _isDropped = false;
}

void ObstacleItem::Drop(Vec3 collisionPosition) {
    constexpr float BlastRadius = 3;
    if (std::exchange(_isDropped, true)) return;
    // Must come before the push, since a kinematic body ignores forces.
    _rigidbody->isKinematic = false;
    _rigidbody->AddExplosionForce(Random::Range(100.0f, 200.0f), collisionPosition, BlastRadius);
}
