#pragma once

#include "engine/Core.h"
#include "game/core/motion/AutoMover.h"

namespace engine {
class Animator;
class Slider;
}  // namespace engine

/// A brute of the marketing scenes that walks up to the runner. Fever blasts wear its health down, though it never
/// falls to them; the first one to strike the runner ends the fever, the hands answer by knocking the whole rank down,
/// and a beat later the scene is won. Each stops
/// a club's length ahead of the runner and swings there, beyond the hands as the camera sees them, so that none walks
/// on between the camera and the hands, whether or not it is in the runner's lane.
class MeleeEnemy : public engine::Component {
public:
    engine::Ref<engine::Animator> _animator;  ///< Its own object's when unset.
    engine::Ref<AutoMover> _autoMover;
    float _reboundDelay = 1;  ///< Seconds from the blow to the hands' answer.
    float _winBeat = 1.2f;    ///< Seconds from the rank's fall to the win.
    engine::Ref<engine::Slider> _health;
    engine::Ref<engine::SceneObject> _hitParticle;
    float _reach = 2.5f;       ///< How far ahead of the runner it stops and swings.
    float _reachWidth = 0.9f;  ///< How far to the side of it a swing still strikes the runner.

    void DecreaseHealth();
    /// Ends the fever and throws every brute down, then wins after a beat.
    void KnockDownRank();
    /// Thrown back and over, away from `from`.
    void KnockDown(engine::Vec3 from);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Stops walking and swings at `target`.
    void Halt(const engine::SceneObject& target);
    /// The first blow of all ends the run.
    void Strike();
    void Win();
};
