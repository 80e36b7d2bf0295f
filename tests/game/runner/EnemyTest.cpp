/*
 * Covers single wave enemies and the spawner that sends them out. One placed enemy is hit by hand
 * to check its slider, damage number and coins. The spawner tests start its sequences with Run and
 * let game time pass until the expected enemies are there, first from a wave list and then from
 * the obstacles of a level. The level list and the level manager are filled by hand, so a test
 * decides what can spawn.
 */
#include "game/runner/enemies/Enemy.h"

#include "content/templates/targets/Humans.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/runner/enemies/EnemySpawner.h"
#include "game/runner/targets/Human.h"
#include "support/TargetTest.h"

using namespace engine;
using templates::WaveEnemy;

namespace {

class EnemyTest : public TargetTest {
protected:
    EnemyTest() { BootToMenu(AtLevel(1)); }

    static EnemySpawner& AddSpawner() {
        SceneObject& object = CreateObject("Spawner").SetPosition(Spot);
        EnemySpawner& spawner = object.Add<EnemySpawner>();
        // The spawner's own object doubles as the spawn point, so enemies come out at Spot.
        spawner._enemySpawnPoint = object;
        return spawner;
    }
    static IndividualWave Squad(EnemyType type, int count) { return {{WaveEnemy(type).Get<Enemy>()}, count}; }
};

TEST_F(EnemyTest, ItShowsItsWoundsAndPaysWholeCoins) {
    Enemy& enemy = Place<Enemy>(WaveEnemy(EnemyType::SmallEnemy));
    enemy.CoinValue = 12.9f;
    const int coins = Data().Coins;
    EXPECT_FALSE(enemy.HealthSlider->Object().IsActive());

    // Losing 0.4 of the full health leaves the slider at 0.6, and the slider shows from the first
    // wound on.
    enemy.GetHit(0.4f * enemy.StartHealth);
    enemy.ShowDamage(3);
    RunSeconds(0.4f);
    EXPECT_TRUE(enemy.HealthSlider->Object().IsActive());
    EXPECT_FLOAT_EQ(enemy.HealthSlider->Value(), 0.6f);

    enemy.GetHit(enemy.StartHealth);
    enemy.ShowDamage(14.6f);
    // The first number is now 0.7 s old and the second 0.3 s. A number is gone by 0.6 s, as the
    // last check shows, so the first one's time has run out while the second must still stand.
    // Coins are cut down, 12.9 to 12, but the text is rounded, 14.6 to 15.
    RunSeconds(0.3f);
    EXPECT_EQ(Data().Coins, coins + 12);
    EXPECT_FALSE(enemy.HealthSlider->Object().IsActive());
    EXPECT_EQ(enemy.DamageText->text, "15");
    EXPECT_TRUE(enemy.DamageText->Object().IsActive()) << "the first number's end must not hide the second";
    RunSeconds(0.3f);
    EXPECT_FALSE(enemy.DamageText->Object().IsActive());
}

TEST_F(EnemyTest, WavesComeWholeAndAreWonOnceTheirEnemiesAreGone) {
    EnemySpawner& spawner = AddSpawner();
    // The entry at index 0 stays empty; the waves sit at index 1, for the game booted with
    // AtLevel(1).
    spawner._levelList = {{},
                          {.Waves = {{{Squad(EnemyType::SmallEnemy, 3), Squad(EnemyType::MediumEnemy, 2)}},
                                     {{Squad(EnemyType::Boss, 1)}}}}};
    const SequenceHandle waves = spawner.Run(spawner.StartWave());
    ASSERT_TRUE(RunUntil([&] { return spawner.CurrentLevelWaveIndex() == 1; }, 12.6f));
    // Three small and two medium enemies plus the boss make 6, while SpawnedEnemiesCount has
    // started again and counts the boss alone.
    EXPECT_EQ(spawner.CurrentEnemies().Count(), 6) << "the next wave starts at once";
    EXPECT_EQ(spawner.SpawnedEnemiesCount, 1);
    EXPECT_EQ(spawner.CurrentEnemies().back()->Position().x, 0);
    ASSERT_TRUE(RunUntil([&] { return !waves.IsRunning(); }, 2.6f));

    StartRun();
    EXPECT_FALSE(spawner.CheckIfPlayerWon());
    for (const Ref<Enemy>& enemy : spawner.CurrentEnemies()) enemy->Object().Destroy();
    RunSeconds(0.2f);
    EXPECT_TRUE(spawner.CheckIfPlayerWon());
}

TEST_F(EnemyTest, TheFeedNeedsAGameInProgressAndNothingSpawnsWithoutData) {
    EnemySpawner& spawner = AddSpawner();
    LevelManager::Instance().Levels.clear();
    spawner.Run(spawner.StartWave());
    spawner.Run(spawner.StartLevelWave());
    EXPECT_FALSE(spawner.CheckIfPlayerWon());
    EXPECT_TRUE(FindAll<Enemy>().empty());

    const Obstacle item{.LevelItem = std::make_shared<LevelItem>(LevelItem{{WaveEnemy(EnemyType::SmallEnemy)}})};
    // Two items are laid out, yet without a game in progress just the first one comes, however
    // long the wait.
    LevelManager::Instance().Levels = {std::make_shared<LevelData>(LevelData{.Obstacles = {item, item}})};
    spawner.Run(spawner.StartLevelWave());
    RunSeconds(5);
    EXPECT_EQ(FindAll<Enemy>().Count(), 1);

    StartRun();
    spawner.Run(spawner.StartLevelWave());
    RunSeconds(4.1f);
    // One enemy is left from the idle feed, so at least two more must have come since the run
    // started.
    EXPECT_GE(FindAll<Enemy>().Count(), 3);
}

}  // namespace
