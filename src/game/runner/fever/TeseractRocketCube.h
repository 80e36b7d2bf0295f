#pragma once

#include "game/core/pooling/PoolableObject.h"

/// A loose cube, knocked out of a rocket, on its way to charge the fever gate.
class TeseractRocketCube : public engine::Component {
public:
    void SendToPool() { Get<PoolableObject>()->Destroy(); }
};
