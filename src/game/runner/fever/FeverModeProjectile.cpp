/*
 * Flies a rocket over a crest to its target, then hides it and sets off a pooled explosion, scaled
 * by how far ahead of the player it is.
 */
#include "game/runner/fever/FeverModeProjectile.h"

#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/runner/player/Player.h"

using namespace engine;

void FeverModeProjectile::Fly(Vec3 crest, Vec3 target, float seconds) {
    constexpr float LookAhead = 0.01f;
    _flight =
        tween::Path(Object(), {crest, target}, seconds, LookAhead).OnComplete(this, &FeverModeProjectile::Explode);
}

void FeverModeProjectile::Explode() {
    _rocketObject->SetActive(false);
    // Its particles take their size from the blast's scale as they are born, later in this frame.
    LevelManager::Instance().GetOrAddPool(_explosionParticle).Get(Position()).SetLocalScale(BlastScale());
    SoundManager::Play(&SoundManager::FeverRocketExplosion);
}

float FeverModeProjectile::BlastScale() const {
    // Zero or less turns the scaling off and keeps the division below from a zero divisor.
    if (_wholeBlastAhead <= 0) return 1;
    const float ahead = Position().z - GameManager::Instance().Player->Position().z;
    // With a nearest scale of 0.4 and a full-size distance of 20, a blast 10 ahead gets 0.7.
    return Lerp(_nearestBlastScale, 1, ahead / _wholeBlastAhead);
}
