#pragma once

#include "engine/Physics.h"

/// Makes a body fall harder, or more softly, than everything else.
class CustomGravity : public engine::Component {
public:
    float gravityScale = 2.5f;
    engine::Ref<engine::RigidBody> _rigidBody;  ///< That of its own object when none is set.

private:
    void OnEnable() override {
        if (!_rigidBody) _rigidBody = Get<engine::RigidBody>();
        _rigidBody->useGravity = false;
    }
    void OnPhysicsStep() override {
        _rigidBody->AddForce(engine::Physics::Gravity() * gravityScale, engine::ForceMode::Acceleration);
    }
    void OnDisable() override {
        if (_rigidBody) _rigidBody->useGravity = true;
    }
};
