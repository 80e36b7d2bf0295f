/*
 * Answers a contact on the chosen layer with a pulse, particles and a sound, each independent of
 * the others.
 */
#include "game/runner/obstacles/HitFeedback.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

void HitFeedback::OnTriggerEnter(Collider& other) {
    if (other.Layer() != layer) return;
    if (pulsed) {
        // A new contact restarts the pulse from 1.1 instead of competing with the old one.
        _pulse.Kill();
        _pulse = tween::Scale(pulsed->SetLocalScale(1.1f), 1.0f, 0.18f);
    }
    if (effect) {
        effect->Object().SetPosition({other.Position().x, other.Position().y, effect->Position().z});
        effect->Play();
    }
    if (sound) SoundManager::Play(sound);
}
