/*
 * Stages battles in a bare city scene between one seated hero and a crowd of three, and checks the
 * stat formulas that apply there. SetUp loads the scene, gives it a level with one crowd, and
 * seats the hero both on the row's stand and in the mission panel. Fight then starts from the
 * loadout state, sets the damage count, enters GameInProgress and waits for the enemies. A test
 * changes health or positions after that, since the enemies do not exist before. The last test
 * fights no battle and compares numbers alone.
 */
#include "content/templates/targets/Humans.h"
#include "engine/ui/Slider.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/enemies/EnemyManager.h"
#include "game/runner/player/WeaponManager.h"
#include "game/runner/targets/Human.h"
#include "support/RowTest.h"

using namespace engine;

namespace {

/// A bare city with one hero seated for a battle against one crowd.
class CityBattleTest : public RowTest {
protected:
    void SetUp() override {
        BootToMenu();
        Scenes::Register(GameManager::CitySceneIndex, [](Scene& city) {
            city.Add("Missions").Add<SpecialMissionPanel>();
            city.Add("Enemies").Add<EnemyManager>();
        });
        Game().LoadIdle(false);
        // Loading takes some frames. The wait has to come before the lines below, which already
        // use the panel from the same scene.
        ASSERT_TRUE(RunUntil([] { return bool(EnemyManager::Instance); }, 2));

        // Fight waits for exactly three enemies, so the range from 3 to 4 must keep yielding
        // three; change both together.
        const Obstacle crowd{.LevelItem = std::make_shared<LevelItem>(LevelItem{{templates::CityCrowd()}}),
                             .ObstaclePlacement = ObstaclePlacement::Center,
                             .CenterValueMin = 3,
                             .CenterValueMax = 4,
                             .zSpace = 10};
        LevelManager::Instance().IdleLevels = {std::make_shared<LevelData>(LevelData{.Obstacles = {crowd}})};
        Row().IdleStandList = {Row().Object().AddChild("Stand")};
        Row().IdleHandFormationList = {Row().Object().AddChild("Place", axis::Down * 0.5f).SetLocalScale(0.1f)};
        const Ref<Hand> hero = WeaponManager::Instance().GetWeapon(int(SuperHeroType::Ferrox));
        hero->Object().SetParent(Row().IdleStandList[0]);
        SpecialMissionPanel::Instance->CurrentHands = {hero};
        RunFrames();
    }

    void Fight(int damageCount) {
        Game().FindState(GameStateName::Loadout).As<LoadoutState>()->StartGame();
        Row().SetWeaponsMixed(1, SuperHeroType::Weblin, {});
        // The count is set before the switch to GameInProgress, so it already holds when the
        // enemies appear.
        Row().SetDamageCount(damageCount);
        Game().SwitchState(GameStateName::GameInProgress);
        ASSERT_TRUE(RunUntil([] { return EnemyManager::Instance->CurrentEnemies.Count() == 3; }, 2));
    }
};

TEST_F(CityBattleTest, AWornHeroIsRunDown) {
    Fight(0);
    // A bare hand fells a crowd of three, so this one comes in with a tenth of its health.
    HandAt(0).IdleHealthSlider->SetValue(0.1f);
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 60)) << State();
    EXPECT_FALSE(HandAt(0).HasHealth());
}

TEST_F(CityBattleTest, AStrongHeroWins) {
    Fight(999);
    // Multiplying by (0, 1, 1) sets x to zero and keeps height and depth.
    for (const Ref<Human>& enemy : FindAll<Human>())
        enemy->Object().SetPosition(enemy->Position() * Vec3(0, 1, 1));  // Into the line of fire.
    ASSERT_TRUE(RunUntilState(GameStateName::Win, 30));
    EXPECT_TRUE(HandAt(0).HasHealth());
}

TEST_F(CityBattleTest, GivingUpClearsTheField) {
    // The reference is taken before the fight, because the panel's list is expected to be empty
    // afterwards.
    const Ref<Hand> hero = SpecialMissionPanel::Instance->CurrentHands[0];
    EXPECT_TRUE(hero->standHand());
    Fight(0);
    Game().SwitchState(GameStateName::Loadout);
    RunSeconds(3);
    EXPECT_TRUE(Row().Weapons().empty() && SpecialMissionPanel::Instance->CurrentHands.empty());
    EXPECT_FALSE(hero->standHand());
    EXPECT_TRUE(EnemyManager::Instance->CurrentEnemies.empty() && FindAll<Human>().empty());
}

TEST_F(CityBattleTest, ScienceRaisesAllThreeStatsAndTheHandsShootWithThem) {
    Row().SetWeaponsMixed(1, SuperHeroType::Weblin, {});
    const Hand& hero = HandAt(0);
    const float counted = Row()._rangeMultiplier * float(Row()._rangeCount);
    const float hits = Row()._damageMultiplier * float(Row()._damageCount);
    // Level 4 means a factor of 1.5 and level 5, further down, one of 1.6: a tenth more for the
    // level.
    Data().IdleDamageLevel = Data().IdleRangeLevel = Data().IdleFireRateLevel = 4;
    EXPECT_FLOAT_EQ(Row().IdleFireRate(hero), 0.7f);
    // The factor raises just the row's counted part; the hand's slot range is added unscaled, and
    // the sum is capped at MaxRange. Damage differs: there the factor multiplies the slots as
    // well.
    EXPECT_FLOAT_EQ(Row().IdleRange(hero), std::min(Row().MaxRange(), hero.SlotRangeSum() + 1.5f * counted));
    EXPECT_FLOAT_EQ(Row().IdleDamage(), 1.5f * hits);

    // What a bullet is given, and whatever asks the row, is the battle's own measure, not the runner's.
    EXPECT_FLOAT_EQ(hero.Range(), Row().IdleRange(hero));
    EXPECT_FLOAT_EQ(Row().Range(), Row().IdleRange(hero));
    EXPECT_FLOAT_EQ(Row().Damage(), Row().IdleDamage());
    // A hand's shot keeps its floor of 1 before the city's factor, which so always shortens a fight.
    EXPECT_FLOAT_EQ(hero.Damage(), Player::BattleDamageScale * std::max(1.0f, hero.SlotDamageSum() + hits) * 1.5f);
    Data().IdleDamageLevel = 5;
    EXPECT_FLOAT_EQ(hero.Damage(), Player::BattleDamageScale * std::max(1.0f, hero.SlotDamageSum() + hits) * 1.6f);
}

}  // namespace
