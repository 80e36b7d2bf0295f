#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/tweening/TweenExtension.h"

namespace engine {
class RigidBody;
}

/// A wall of bricks before a gate, which takes the bullets until its last brick is out.
class GateBarrier : public engine::Component {
public:
    engine::List<engine::Ref<engine::RigidBody>> _parts;  ///< The bricks, in the order in which they fall.
    int _dropCountPerHit = 1;
    engine::Ref<engine::Collider> _collider;
    float poolDelay = 1;  ///< Seconds from its fall to its return to the pool.

    ::PoolableObject& PoolableObject();
    bool Destroyed() const { return _destroyed; }
    /// How many bullets it takes.
    int totalHp() const;

    void ResetItem();
    /// Knocks out the bricks from `start` up to but without `end`.
    void DropParts(int start, int end);
    void OnHitFeverMode();
    void TntHit();
    /// Returns it to its pool after `poolDelay`, if it is destroyed by then.
    void SendPool();
    void SendPoolAsync();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Throw(engine::RigidBody& brick);
    void Collapse();

    engine::Ref<::PoolableObject> _poolableObject;
    int _dropCount = 0;
    engine::List<TransformData> _savedTransforms;  ///< Of the bricks.
    bool _destroyed = false;
};
