#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

/// A barrel that one bullet sets off. Its blast is a trigger of its own, to which everything near answers for itself.
class Tnt : public engine::Component {
public:
    engine::Ref<PoolableObject> tntPoolable;
    float _range = 0;  ///< The radius of the blast.
    engine::Ref<engine::SceneObject> BlastParticle;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Collider> _blastCollider;  ///< On the layer TNT; its object is off until the blast.
    engine::Ref<engine::SceneObject> _tntView;
    bool _canChain = true;  ///< Another blast sets it off.

    /// Once for each time that it is placed.
    void Blast();
    void SendPoolAsync() { tntPoolable->Destroy(); }

private:
    void OnEnable() override { SetBlasted(false); }
    void OnDisable() override { CancelScheduled(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void SetBlasted(bool blasted);

    bool _isTntBlast = false;
};
