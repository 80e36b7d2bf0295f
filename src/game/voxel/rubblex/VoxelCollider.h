#pragma once

#include "engine/Core.h"

class Bullet;

namespace engine {
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace Rubblex {

/// Turns the contacts of a bullet, or of anything else that flies, into hits on voxel objects. Every reference is optional.
class VoxelCollider : public engine::Component {
public:
    float collisionScale = 1;                               ///< Strength for each unit of speed.
    bool onlyDetectRb = false;                              ///< It harms only what has a body.
    engine::Ref<engine::ParticleSystem> particleExplosion;  ///< A template, which must see to its own removal.
    float particleScale = 0;
    /// These two are solid and dynamic at the boss, and a kinematic trigger everywhere else.
    engine::Ref<engine::RigidBody> bulletRb;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<Bullet> bullet;

    /// Hands the bullet over to physics.
    void DelayedKinematic();

private:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Rubblex
