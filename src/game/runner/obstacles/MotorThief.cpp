/*
 * Shows the current element on a motorcycle when a bullet meets it in element mode, and clears
 * that look on each enable.
 */
#include "game/runner/obstacles/MotorThief.h"

#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/elements/ElementModeManager.h"

using namespace engine;

void MotorThief::OnEnable() {
    _rb->isKinematic = true;
    _mCollider->isTrigger = true;
    _mCollider->SetEnabled(true);
    for (const MotorFeverParticles& look : _feverParticles) look.Show(false);
}

void MotorThief::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet && ElementModeManager::Instance().IsInElementMode()) OnHitElementMode();
}

void MotorThief::OnHitElementMode() {
    // With the collider off, the motorcycle catches an element only once until it is enabled
    // again.
    _mCollider->SetEnabled(false);
    const ElementModeManager& element = ElementModeManager::Instance();
    // Levels count from 1 and looks from 0: level 2 shows look 1, while level 0 gives -1 and shows
    // nothing.
    const int index = element.ElementLevel() - 1;
    if (!_feverParticles.HasIndex(index)) return;
    LevelManager::Instance().GetOrAddPool(element.ElementModeParticles()[index]->Object()).Get(Position() + axis::Up);
    _feverParticles[index].Show(true);
}
