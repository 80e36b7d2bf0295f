/*
 * Throws gems that raise the balance by one each on landing, and ties that balance to the Diamonds
 * field of DataManager.
 */
#include "game/core/currency/DiamondManager.h"

#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/pooling/PrefabManager.h"

using namespace engine;

void DiamondManager::GeneratDiamond(Vec3 spawnPoint) {
    // Without a prefab there is no throw, and so nothing is counted.
    if (!PrefabManager::Instance || !PrefabManager::Instance->Diamond) return;
    SceneObject& gem = LevelManager::Instance().GetOrAddPool(*PrefabManager::Instance->Diamond).Get(spawnPoint);
    const float back = Random::Range(-3.0f, -1.5f);
    const float aside = Random::Range(-0.5f, 0.5f);
    // The gem counts when the jump completes, and AddCurrency then saves as well.
    tween::Jump(gem, spawnPoint + Vec3(aside, 0, back), 1, 1, 0.5f).OnComplete(this, &DiamondManager::AddCurrency, 1);
}

void DiamondManager::LoadData() {
    _amount = DataManager::Instance().Diamonds;
}

void DiamondManager::SaveData() {
    DataManager::Instance().Diamonds = _amount;
    DataManager::Instance().SaveData();
}
