#pragma once

#include "engine/Core.h"
#include "game/core/pooling/PoolableObject.h"

/// Something lying on the road that the row collects by running into it.
class Pickup : public engine::Component {
public:
    engine::Ref<PoolableObject> _poolableObject;  ///< None for those that belong to a money tank.
    int _value = 0;                               ///< As given by whoever placed it.

    void SetValue(int value) { _value = value; }
    /// Hops down onto the road where it is.
    void Jump();

protected:
    /// Leaves a pooled copy of `effect` behind.
    void Vanish(engine::SceneObject& effect);
};
