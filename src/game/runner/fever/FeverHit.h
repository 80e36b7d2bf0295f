#pragma once

#include "game/runner/Layers.h"
#include "game/runner/fever/FeverModeManager.h"

/// Whether a target answers this bullet as it does a fever rocket: any bullet counts while the fever lasts.
inline bool IsFeverHit(const engine::SceneObject& bullet) {
    return FeverModeManager::Instance().IsInFeverMode() || bullet.HasTag(Tags::FeverBullet);
}
