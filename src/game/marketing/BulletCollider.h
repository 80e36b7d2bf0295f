#pragma once

#include "engine/Core.h"

class Boss;

/// Takes a bullet's hit on one part of the boss. With no damage to give, the hit only glances off.
class BulletCollider : public engine::Component {
public:
    engine::Ref<Boss> boss;
    float howmuchDamageTaken = 0;  ///< For each bullet.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
