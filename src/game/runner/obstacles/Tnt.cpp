/*
 * Blows up a barrel on a bullet's touch, or on another blast's if it may chain, and returns it to
 * the pool a second later.
 */
#include "game/runner/obstacles/Tnt.h"

#include "engine/Physics.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/Layers.h"
#include "game/runner/bullets/Bullet.h"

using namespace engine;

void Tnt::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Layers::Bullet) {
        if (const auto bullet = other.Get<Bullet>()) bullet->OnHit();
        Blast();
    } else if (other.Layer() == Layers::TNT && _canChain) {
        Blast();
    }
}

void Tnt::Blast() {
    if (_isTntBlast) return;
    SetBlasted(true);
    SoundManager::Play(&SoundManager::TntExplosion);
    Schedule(1, &Tnt::SendPoolAsync);
}

// Barrel and blast are never on together. OnEnable passes false, which makes a reused barrel whole
// again.
void Tnt::SetBlasted(bool blasted) {
    _isTntBlast = blasted;
    _blastCollider->Object().SetActive(blasted);
    BlastParticle->SetActive(blasted);
    _collider->SetEnabled(!blasted);
    _tntView->SetActive(!blasted);
}
