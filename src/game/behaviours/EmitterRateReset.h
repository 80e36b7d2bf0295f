#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

/// Gives a pooled particle system its emission rate back each time it is used again.
class EmitterRateReset : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;  ///< The object's own when none is set.

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    float _startRate = 0;
    bool _isSet = false;
};
