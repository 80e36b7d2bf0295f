/*
 * Values a coin, its least worth cut to a whole number: 1.5 times 5 gives 7.
 */
#include "game/runner/finish/Money.h"

#include "game/core/flow/GameManager.h"
#include "game/runner/player/WeaponManager.h"

int Money::Value() const {
    const float least = WeaponManager::Instance().MoneyMultiplier() * float(GameManager::Instance().HumanMoneyAmount);
    return std::max(int(least), _value);
}

void Money::SendToPool() {
    Vanish(*GameManager::Instance().MoneyParticle);
}
