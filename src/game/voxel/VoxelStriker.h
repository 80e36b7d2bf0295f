#pragma once

#include "engine/Core.h"

class Bullet;

namespace engine {
class BoxCollider;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace voxel {

/// Something that damages the voxel objects it runs into. On a bullet it also sees to the body, which is solid and
/// dynamic at the boss and a kinematic trigger everywhere else. Every reference is optional.
class VoxelStriker : public engine::Component {
public:
    bool onlyDetectRb = false;                              ///< It harms only what has a body.
    engine::Ref<engine::ParticleSystem> particleExplosion;  ///< A template, which must see to its own removal.
    float particleScale = 0;
    engine::Ref<engine::RigidBody> bulletRb;
    engine::Ref<engine::BoxCollider> bulletCollider;
    engine::Ref<Bullet> bullet;

    /// Hands the bullet over to physics.
    void DelayedKinematic();

private:
    void OnEnable() override;
};

}  // namespace voxel
