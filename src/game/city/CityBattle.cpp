#include "game/city/CityBattle.h"

#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/enemies/EnemySpawner.h"

using namespace engine;

const CityBattle::Mission* CityBattle::MissionFor(int squares) const {
    const Mission* found = nullptr;
    for (const Mission& mission : Missions) {
        if (!found || mission.FromSquare <= squares) found = &mission;
    }
    return found;
}

void CityBattle::OnFrame() {
    const GameManager& game = GameManager::Instance();
    if (!game.IsIdleScene || !game.IsGameInProgress()) {
        _started = false;
        return;
    }
    if (_started || !Spawner) return;
    _started = true;
    const Mission* mission = MissionFor(DataManager::Instance().SpawnedSquareCount);
    if (!mission) return;

    // The spawner finds a level's waves at the level's own index.
    const int level = DataManager::Instance().Level;
    if (Spawner->_levelList.Count() <= level) Spawner->_levelList.resize(level + 1);
    Spawner->_levelList[level] = {.Level = level, .Waves = mission->Waves};
    Spawner->Run(Spawner->StartWave());
}
