#pragma once

#include "engine/Core.h"
#include "game/voxel/cubrix/data/DestructionData.h"

class Bullet;

namespace engine {
class BoxCollider;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace Cubrix::Tools {

/// Turns a bullet's collision with a voxel object into a hit on it. Away from the boss the bullet stays a trigger.
class VoxCollider : public engine::Component {
public:
    float minCollisionRelative = 1;  ///< Slower contacts do nothing; units a second.
    float destructionRadius = 10;    ///< Cells. The row's damage adds to it.
    bool useRelativeVelocity = false;
    bool useObjScale = false;  ///< The radius is in units instead of cells.
    DestructionType destructionType = DestructionType::Sphere;

    // For whoever else looks at the bullet; this component reads none of them.
    bool onlyDetectRb = false;
    engine::Ref<engine::ParticleSystem> particleExplosion;
    float particleScale = 0;

    engine::Ref<engine::RigidBody> bulletRb;
    engine::Ref<engine::BoxCollider> bulletCollider;
    engine::Ref<::Bullet> bullet;

private:
    void OnEnable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Release();
};

}  // namespace Cubrix::Tools
