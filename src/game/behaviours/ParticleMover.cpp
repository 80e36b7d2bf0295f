/*
 * Pulls particles near the end of their lives to the target while shrinking them, and hides the
 * object after a delay counted afresh from each enable.
 */
#include "game/behaviours/ParticleMover.h"

#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

void ParticleMover::OnEnable() {
    CancelScheduled();
    Schedule(_hideParticleDuration, &ParticleMover::HideParticle);
}

void ParticleMover::OnFrame() {
    if (!_finalPos) return;
    if (!_particleSystem) _particleSystem = Get<ParticleSystem>();
    const Vec3 target = GetFinalPosition();
    for (Particle& particle : _particleSystem->Particles()) {
        if (particle.remainingLifetime >= _animationDuration) continue;
        const float left = particle.remainingLifetime / _animationDuration;
        // With 0.25 of 0.5 seconds left, `left` is 0.5: the particle covers half its remaining way
        // in this frame and its size is multiplied by 0.55. Both compound from frame to frame.
        particle.position = Lerp(target, particle.position, left);
        particle.startSize *= Clamp01(1.1f * left);
    }
}
