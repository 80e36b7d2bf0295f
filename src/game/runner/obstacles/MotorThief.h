#pragma once

#include "game/runner/fever/FeverParticles.h"

namespace engine {
class BoxCollider;
class RigidBody;
}  // namespace engine

/// What one element shows on a motorcycle.
using MotorFeverParticles = FeverParticles;

/// A thief's motorcycle, which catches the element of a bullet. Everything else is its rider's concern.
class MotorThief : public engine::Component {
public:
    engine::List<MotorFeverParticles> _feverParticles;  ///< Fire, ice, lightning.
    engine::Ref<engine::BoxCollider> _mCollider;
    engine::Ref<engine::RigidBody> _rb;

    void OnHitElementMode();

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
