/*
 * Each enabling restarts the whole burst from the pointer's position, then hides the object once
 * the flight is over.
 */
#include "game/behaviours/UiParticleMover.h"

#include "engine/input/Input.h"

using namespace engine;

void UiParticleMover::OnEnable() {
    Object().SetPosition({Input::PointerPosition(), 0});
    for (const Ref<SceneObject>& particle : _particles) Fly(*particle);
    // A hide still pending from an earlier burst would cut this one short.
    CancelScheduled(&UiParticleMover::HideParticle);
    Schedule(_blastDuration + _moveDuration, &UiParticleMover::HideParticle);
}

void UiParticleMover::Fly(SceneObject& particle) const {
    tween::Kill(particle);
    particle.SetLocalPosition({}).SetLocalScale(0);
    const Vec3 scattered{Random::Range(-_blastRadius, _blastRadius), Random::Range(-_blastRadius, _blastRadius), 0};
    tween::Scale(particle, 1.0f, _scaleDuration);
    tween::MoveLocal(particle, scattered, _blastDuration);
    tween::Move(particle, _lastPosition->Position(), _moveDuration).Delayed(_blastDuration);
    // With the defaults the shrinking starts at 1.8 s and ends at 2 s, together with the flight.
    tween::Scale(particle, 0.0f, _scaleDuration).Delayed(_blastDuration + _moveDuration - _scaleDuration);
}
