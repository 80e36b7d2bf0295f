#pragma once

#include "engine/Core.h"

/// One lobbed shot of the marketing fever: it arcs ahead of its hand, then blasts the crowds where it lands and wears
/// down the melee enemies close to the runner.
class Projectile : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _impactParticle;
    engine::Ref<engine::SceneObject> _projectile;  ///< The flying body; without one it never lands.
    engine::Ref<engine::SceneObject> _muzzleParticle;
    engine::Ref<engine::SceneObject> _trail;  ///< Flies the same path as the body.
    /// x: how far the arc bulges sideways, y: how much higher it rises, z: how far ahead it lands. In world units.
    engine::Vec3 _offset{1, 3, 12};
    engine::Ease _ease = engine::Ease::InQuart;
    float _animationDuration = 1;    ///< Seconds.
    float _sphereColliderSize = 20;  ///< The blast's reach.
    float _explosionPower = 250;
    float _explosionRadius = 5;
    float _upwardsModifier = 150;

    /// A right hand's arc bulges to the right, a left hand's to the left.
    void Fire(const engine::SceneObject& spawnPoint, bool isRightHand);
    void Hit();
    /// Gone for good: the pool makes a new one when it is asked for one.
    void DisableProjectile() { Object().Destroy(); }
};
