/*
 * Values a diamond, where a multiplier of 1.2 lifts a value of 1 to 2.
 */
#include "game/runner/finish/Gem.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/WeaponManager.h"

int Gem::Value() const {
    return std::max(engine::CeilToInt(WeaponManager::Instance().MoneyMultiplier()), _value);
}

void Gem::SendToPool() {
    Vanish(*GameManager::Instance().GemParticle);
}
