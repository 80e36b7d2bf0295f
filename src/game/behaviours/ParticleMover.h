#pragma once

#include "engine/Core.h"

namespace engine {
class ParticleSystem;
}

enum class ParticleType { Coin, SkipIt, Energy };

/// Draws the particles of a world-space system to a target as their lives run out, and then hides its object.
class ParticleMover : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;  ///< The object's own when none is set.
    engine::Ref<engine::SceneObject> _finalPos;
    float _animationDuration = 0.5f;  ///< The last seconds of a particle's life, in which it flies.
    float _hideParticleDuration = 3;
    ParticleType _type = ParticleType::Coin;

    engine::Vec3 GetFinalPosition() const { return _finalPos->Position(); }
    void HideParticle() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void OnFrame() override;
};
