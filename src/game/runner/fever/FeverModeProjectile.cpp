#include "game/runner/fever/FeverModeProjectile.h"

#include "game/core/level/LevelManager.h"
#include "game/core/sound/SoundManager.h"

using namespace engine;

void FeverModeProjectile::Fly(Vec3 crest, Vec3 target, float seconds) {
    constexpr float LookAhead = 0.01f;
    _flight =
        tween::Path(Object(), {crest, target}, seconds, LookAhead).OnComplete(this, &FeverModeProjectile::Explode);
}

void FeverModeProjectile::Explode() {
    _rocketObject->SetActive(false);
    LevelManager::Instance().GetOrAddPool(_explosionParticle).Get(Position());
    SoundManager::Play(&SoundManager::FeverRocketExplosion);
}
