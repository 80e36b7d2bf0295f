#pragma once

#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"

namespace engine {
class ParticleSystem;
}

/// Answers each contact of one layer at once, for things whose rules have no answer of their own. Its parts are
/// optional.
class HitFeedback : public engine::Component {
public:
    int layer = Layers::Bullet;
    engine::Ref<engine::SceneObject> pulsed;     ///< Rests at scale 1.
    engine::Ref<engine::ParticleSystem> effect;  ///< Played level with the contact, at its own depth.
    SoundAndHaptic SoundManager::*sound = nullptr;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Tween _pulse;
};
