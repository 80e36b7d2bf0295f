#pragma once

#include "engine/Core.h"

namespace engine {
class RigidBody;
}

/// One piece of the obstacle that bars a countdown gate.
class ObstacleItem : public engine::Component {
public:
    engine::Ref<engine::RigidBody> _rigidbody;

    bool IsDropped() const { return _isDropped; }
    /// Blows it away from that point, once.
    void Drop(engine::Vec3 collisionPosition);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool _isDropped = false;
    engine::Vec3 _startPos;
    engine::Quat _startRotation;
};
