#pragma once

#include "engine/Core.h"
#include "game/core/motion/AutoMover.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

/// A brute of the marketing scenes that walks up to the runner. Fever blasts wear its health down, though it never
/// falls; the first one to reach the runner ends the fever and knocks the runner back, which wins the scene.
class MeleeEnemy : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;  ///< Its own object's when unset.
    engine::Ref<AutoMover> _autoMover;
    float _reboundDelay = 1;  ///< Seconds from the blow to the runner's fall.
    engine::Ref<engine::Slider> _health;
    engine::Ref<engine::SceneObject> _hitParticle;

    void DecreaseHealth();
    void ReboundPlayer();

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
