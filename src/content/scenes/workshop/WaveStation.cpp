/*
 * Sets up a small arena with a wall, a spawn point, the enemy manager and the spawner, and a
 * Referee that the buttons drive. SendWaves and ToggleFeed run the spawner's routines, while
 * StrikeAll and Yield act on the enemies present at that moment. The status line is rebuilt each
 * frame from the spawner and DataManager. LevelManager's level list is shared state: the Referee
 * fills it on its first frame and empties it when disabled.
 */
#include "content/kit/Bodies.h"
#include "content/kit/Model.h"
#include "content/scenes/workshop/Stations.h"
#include "content/templates/targets/Humans.h"
#include "game/core/data/DataManager.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
#include "game/runner/enemies/Enemy.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/enemies/EnemySpawner.h"
#include "game/runner/targets/Human.h"

using namespace engine;
using templates::WaveEnemy;

namespace scenes {
namespace {

IndividualWave Squad(EnemyType type, int count) {
    return {{WaveEnemy(type).Get<Enemy>()}, count};
}

Obstacle FeedItem(EnemyType type) {
    return {.LevelItem = std::make_shared<LevelItem>(LevelItem{{WaveEnemy(type)}})};
}

/// Starts the waves, strikes the enemies in the row's stead, and keeps the score.
class Referee : public Component {
public:
    Ref<Text> status;

    // A press while the waves are still running does nothing, so two runs started here never
    // overlap.
    void SendWaves() {
        if (!_waves.IsRunning()) _waves = Spawner().Run(Spawner().StartWave());
    }

    // The same button starts and stops the feed, depending on whether the last handle is still
    // running.
    void ToggleFeed() {
        if (_feed.IsRunning()) return _feed.Stop();
        _feed = Spawner().Run(Spawner().StartLevelWave());
    }

    void StrikeAll() {
        // This is a copy, so a death that changes the manager's list cannot upset the loop.
        const List<Ref<Human>> alive = EnemyManager::Instance->CurrentEnemies;
        for (const Ref<Human>& human : alive)
            if (human && human->Object().IsActive()) Strike(*human->Enemy);
    }

    /// The enemies stand down, mend their wounds and cheer.
    void Yield() {
        for (const Ref<Enemy>& enemy : Spawner().CurrentEnemies()) {
            // A beaten enemy lingers for 1.5 seconds before it is destroyed, so those without
            // health are passed over as well as empty references.
            if (!enemy || enemy->Health() <= 0) continue;
            enemy->RemoveHuman();
            enemy->Human->SetAutoMover(false);
            enemy->attackCoroutine = enemy->Run(enemy->AttackRoutine());
        }
    }

private:
    static EnemySpawner& Spawner() { return *EnemySpawner::Instance; }

    // Gives 0 for a level outside the list. With the list built below, level 1 gives 2 and level 0
    // gives 0.
    static int WaveCount() {
        const List<WaveLevelData>& levels = Spawner().LevelList();
        const int level = DataManager::Instance().Level;
        return levels.HasIndex(level) ? levels[level].Waves.Count() : 0;
    }

    static void Strike(Enemy& enemy) {
        const float damage = float(Random::Range(8, 13));
        enemy.ShowDamage(damage);
        enemy.GetHit(damage);
        // Only the blow that uses up the health goes on to the death and the delayed removal.
        if (enemy.Health() > 0) return;
        enemy.Human->Die();
        // Destroyed and not pooled, or the spawner would wake it again.
        enemy.Object().Destroy(1.5f);
    }

    void OnFirstFrame() override {
        LevelManager::Instance().Levels = {std::make_shared<LevelData>(
            LevelData{.Obstacles = {FeedItem(EnemyType::SmallEnemy), FeedItem(EnemyType::MediumEnemy)}})};
    }

    void OnFrame() override {
        status->text = Spawner().CheckIfPlayerWon()
                           ? "All waves beaten!"
                           : fmt::format("Waves sent: {} of {}   Coins: {}", Spawner().CurrentLevelWaveIndex(),
                                         WaveCount(), DataManager::Instance().Coins);
    }

    void OnDisable() override {
        // On teardown the manager may already be gone, so it is asked for only if it exists.
        if (!LevelManager::HasInstance()) return;
        LevelManager::Instance().Levels.clear();
        LevelManager::Instance().FreePools();
    }

    // Separate handles let the waves and the feed run side by side, each with its own running
    // check.
    SequenceHandle _waves, _feed;
};

void AddWall(SceneObject& stage) {
    SceneObject& wall = stage.AddChild("Wall", Vec3(0, 0, -2)).SetTag(Tags::PlayerWall);
    // On a layer that humans meet without taking it for the row.
    kit::Trigger(wall, {.size = {5, 2, 1.2f}, .layer = Layers::MoneyTank});
    const kit::Shape block = kit::Box({0.62f, 0.4f, 0.4f}, 0.08f).Gradient(palette::Panel, palette::Card);
    // Seven blocks 0.65 apart span 6 * 0.65 = 3.9, so starting at -1.95 centres the row. Each is
    // 0.62 wide, which leaves gaps of 0.03, and the trigger's width of 5 reaches past both ends.
    kit::Mesh(wall, block.Row(7, {0.65f, 0, 0}).Move(-1.95f, 0.2f, 0));
}

}  // namespace

void BuildWaveStation(SceneObject& stage) {
    using enum EnemyType;
    AddWall(stage);
    stage.Add<EnemyManager>();
    EnemySpawner& spawner = stage.Add<EnemySpawner>();
    spawner._enemySpawnPoint = stage.AddChild("Spawn Point", Vec3(0, 0, 6));
    kit::Mesh(*spawner._enemySpawnPoint, kit::Box({4, 0.04f, 1.2f}, 0.02f).Paint(palette::Bad), {.castShadows = false});
    // WaveCount uses the level as an index, so the empty entry for level 0 keeps level 1 at index
    // 1. Its two waves hold three small and two medium enemies, then one large one and a boss.
    spawner._levelList = {
        {.Level = 0},
        {.Level = 1,
         .Waves = {{{Squad(SmallEnemy, 3), Squad(MediumEnemy, 2)}}, {{Squad(LargeEnemy, 1), Squad(Boss, 1)}}}}};

    const Bench bench(stage, "Send in two waves, or switch on an endless feed. Then strike them all.");
    Referee& referee = stage.Add<Referee>();
    referee.status = kit::Label(bench.screen, "", {kit::Top, {0, -205}}, {.color = palette::Gold});
    bench.AddButton("WAVES", palette::Action).Wire(referee, &Referee::SendWaves);
    bench.AddButton("FEED").Wire(referee, &Referee::ToggleFeed);
    bench.AddButton("STRIKE", palette::Bad).Wire(referee, &Referee::StrikeAll);
    kit::Button(bench.screen, "YIELD", {kit::Top, {0, -274}, {156, 64}}, {.text = "YIELD", .color = palette::Sky})
        .onClick.Wire(referee, &Referee::Yield);
}

}  // namespace scenes
