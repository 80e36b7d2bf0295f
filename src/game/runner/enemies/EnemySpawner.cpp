/*
 * Takes enemies from pools at a spawn point and, ten times a second while the game is in progress,
 * wakes those on its list. StartWave works through the level's waves and puts each enemy on that
 * list, from which the repeating sweep drops the fallen. StartLevelWave feeds in bodies from the
 * first level's items without listing them, so the sweep and the win test take no account of them.
 */
#include "game/runner/enemies/EnemySpawner.h"

#include "engine/input/Input.h"
#include "game/core/data/DataManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/level/LevelManager.h"
#include "game/core/random/RandomExtension.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/targets/Human.h"

using namespace engine;

namespace {

/// The first template of that item of the first level, if there is one.
Ref<SceneObject> FeedTemplate(int index) {
    const List<LevelDataPtr>& levels = LevelManager::Instance().Levels;
    if (levels.empty() || !levels.front()->Obstacles.HasIndex(index)) return {};
    const LevelItemPtr& item = levels.front()->Obstacles[index].LevelItem;
    // An item without prefabs gives none, which ends the feed in StartLevelWave.
    return item && !item->prefabs.empty() ? item->prefabs.front() : nullptr;
}

}  // namespace

// Two of kind A and one of kind B give A, A, B before the shuffle; a count of zero adds nothing.
List<Ref<Enemy>> EnemySpawner::Shuffled(const Waves& wave) {
    List<Ref<Enemy>> templates;
    for (const auto& [kind, count] : wave.IndividualWave)
        for (int i = 0; i < count; ++i) templates.push_back(kind.Enemy);
    RandomExtension::Shuffle(templates);
    return templates;
}

void EnemySpawner::OnFirstFrame() {
    ScheduleRepeating(0, 0.1f, &EnemySpawner::EnableEnemies);
}

void EnemySpawner::OnFrame() {
    if (Input::KeyPressed(Key::A)) Run(StartCountdown());
    _time = std::max(_time, 0.0f) - Time::Delta();
}

Sequence EnemySpawner::StartCountdown() {
    co_await NextFrame();
}

void EnemySpawner::EnableEnemies() {
    // Outside play the whole sweep is skipped, so the fallen stay listed until the game is in
    // progress again.
    if (!GameManager::Instance().IsGameInProgress()) return;
    // A fallen enemy goes back to its pool: woken again, it would come back from the dead at full health, and a battle
    // of several would never end. So it leaves the list when it falls.
    std::erase_if(_currentEnemies,
                  [](const Ref<Enemy>& enemy) { return !enemy || (enemy->Human && enemy->Human->IsDead()); });
    for (const Ref<Enemy>& enemy : _currentEnemies) enemy->Object().SetActive(true);
}

const WaveLevelData* EnemySpawner::CurrentLevel() const {
    const int level = DataManager::Instance().Level;
    return _levelList.HasIndex(level) ? &_levelList[level] : nullptr;
}

bool EnemySpawner::CheckIfPlayerWon() const {
    // With three waves the index must have reached 3, and it moves on only after the pause that
    // follows a wave's last enemy. A field cleared between two spawns is therefore no win. The
    // list empties through the sweep in EnableEnemies, so the answer can lag a death by one sweep.
    const WaveLevelData* level = CurrentLevel();
    return level && _currentLevelWaveIndex == level->Waves.Count() && _currentEnemies.empty();
}

SceneObject& EnemySpawner::TakeFromPool(SceneObject& original) const {
    const Vec3 position = _enemySpawnPoint->Position() + axis::Right * Random::Range(-spawnSpread, spawnSpread);
    return LevelManager::Instance().GetOrAddPool(original).Get(position);
}

void EnemySpawner::Spawn(SceneObject& original) {
    SceneObject& object = TakeFromPool(original.SetActive(false));
    const Ref<Enemy> enemy = object.Get<Enemy>();
    // A boss comes in on the centre line: the product clears x and keeps the rest, so (1.2, 0, 40)
    // becomes (0, 0, 40).
    if (enemy->EnemyType == EnemyType::Boss) object.SetPosition(object.Position() * Vec3(0, 1, 1));
    _currentEnemies.push_back(enemy);
    ++SpawnedEnemiesCount;
}

Sequence EnemySpawner::StartWave() {
    if (!CurrentLevel()) co_return;
    // A copy, so that the loop's references hold across the waits even if the level list changes
    // meanwhile.
    const List<Waves> waves = CurrentLevel()->Waves;
    for (const Waves& wave : waves) {
        SpawnedEnemiesCount = 0;
        const List<Ref<Enemy>> templates = Shuffled(wave);
        for (const Ref<Enemy>& original : templates) {
            Spawn(original->Object());
            co_await Seconds(Random::Range(0.0f, 2.5f));
        }
        ++_currentLevelWaveIndex;
    }
}

Sequence EnemySpawner::StartLevelWave() {
    constexpr float CommonShare = 0.75f;
    do {
        // A draw of 0.6 picks item 0, one of 0.8 picks item 1, which is followed by a longer
        // pause.
        const bool isCommon = Random::Value() < CommonShare;
        const Ref<SceneObject> original = FeedTemplate(isCommon ? 0 : 1);
        if (!original) co_return;
        TakeFromPool(*original);
        const float pause = isCommon ? Random::Range(0.5f, 2.5f) : Random::Range(2.5f, 4.0f);
        co_await Seconds(pause);
    } while (GameManager::Instance().IsGameInProgress());
}
