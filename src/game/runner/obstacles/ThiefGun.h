#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

/// The gun of a shooter thief. It fires straight down its own lane, so the row can step aside.
class ThiefGun : public engine::Component {
public:
    engine::Ref<engine::SceneObject> shootMuzzle;  ///< Flashes when switched on; shots start here.
    engine::Ref<PoolableObject> bullet;            ///< The template of an `EnemyBullet`.
    float fireRate = 0.5f;                         ///< Seconds between shots.
    float nextFire = 0.8f;                         ///< In game time.
    engine::LayerMask player = 0;
    float bulletSpeed = 15;  ///< Units a second.
    float shootRange = 20;
    bool canShoot = false;  ///< Set by the thief who holds it.
    bool getRandomFireRate = true;

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// A thief's shot, which costs the row a stat.
class EnemyBullet : public engine::Component {
public:
    engine::Ref<PoolableObject> poolable;
    engine::Ref<engine::SceneObject> _bulletObject;  ///< Shown once it is clear of the gun.

    void BulletDelay() { _bulletObject->SetActive(true); }

private:
    void OnEnable() override { Schedule(0.2f, &EnemyBullet::BulletDelay); }
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
