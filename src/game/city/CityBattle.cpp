#include "game/city/CityBattle.h"

#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/enemies/EnemySpawner.h"

using namespace engine;

namespace {

/// The spawner wakes what it sent every tenth of a second; past this, whatever was sent stands on the field.
constexpr float WakeSeconds = 0.25f;

}  // namespace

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
        if (_started) Stop();
        return;
    }
    if (_started || !Spawner) return;
    _started = true;
    if (const Mission* mission = MissionFor(DataManager::Instance().SpawnedSquareCount))
        _sending = Run(SendIn(*mission));
}

Sequence CityBattle::SendIn(Mission mission) {
    const Ref<EnemyManager> field = EnemyManager::Instance;
    if (field) field->MoreToCome = true;
    for (const Waves& wave : mission.Waves) {
        if (wave.NextWaveCountDown > 0) co_await Seconds(wave.NextWaveCountDown);
        for (const Ref<Enemy>& original : EnemySpawner::Shuffled(wave)) {
            Spawner->Spawn(original->Object());
            co_await Seconds(Random::Range(0.5f, 1.5f) * mission.Spacing);
        }
    }
    co_await Seconds(WakeSeconds);
    if (!field) co_return;
    field->MoreToCome = false;
    // The last enemy may have fallen while the last pause ran.
    GameManager& game = GameManager::Instance();
    if (field->CurrentEnemies.empty() && game.IsGameInProgress()) game.SwitchState(GameStateName::Win);
}

void CityBattle::Stop() {
    _started = false;
    std::exchange(_sending, {}).Stop();
    if (EnemyManager::Instance) EnemyManager::Instance->MoreToCome = false;
}
