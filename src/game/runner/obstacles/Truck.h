#pragma once

#include "engine/Core.h"
#include "game/core/motion/AutoMover.h"
#include "game/core/pooling/PoolableObject.h"

namespace engine {
class Text;
}

class Bullet;
class Human;

/// The thieves' getaway truck. Every bullet shakes a coin out of it, and the last blows it up under its passengers.
class Truck : public engine::Component {
public:
    engine::Ref<PoolableObject> _truckPoolable;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::SceneObject> _truckView;
    engine::Ref<AutoMover> _autoMover;
    engine::Ref<engine::SceneObject> BlastParticle;
    float Health = 3;                               ///< In bullets.
    engine::Ref<PoolableObject> _hitParticle;       ///< A template.
    engine::List<engine::Ref<Human>> insideHumans;  ///< Children of the truck.
    bool randomMovement = false;
    float movementSecond = 0.5f;  ///< For one move to the side.
    bool canRebound = true;       ///< It has not yet bounced the row back.
    engine::Ref<engine::Text> _healthText;

    void GenerateMoney();
    void Die();
    void SetRagdollInsideHumans(Bullet& other);
    engine::Sequence RandomMovement();
    void SendPoolAsync() { _truckPoolable->Destroy(); }
    void RotationChecker() {}

private:
    void OnCreate() override { _health = Health; }
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetWrecked(bool wrecked);
    void SetHealth(float health);
    void SpillMoney();

    void OnBullet(Bullet& bullet);
    void OnFeverBullet(const engine::Collider& bullet);
    void OnBlast();
    void OnRow();

    float _health = 0;  ///< What it starts with.
    bool _hasDie = false;
};
