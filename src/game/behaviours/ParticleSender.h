#pragma once

#include "game/core/pooling/PoolableObject.h"

/// Gives a pooled effect back as soon as it is switched off.
class ParticleSender : public engine::Component {
public:
    engine::Ref<PoolableObject> _poolableObject;

private:
    void OnDisable() override {
        if (_poolableObject) _poolableObject->Destroy();
    }
};
