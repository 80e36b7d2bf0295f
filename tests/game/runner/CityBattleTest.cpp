#include "content/templates/targets/Humans.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Slider.h"
#include "game/city/SpecialMissionPanel.h"
#include "game/core/flow/LoadoutState.h"
#include "game/core/level/LevelManager.h"
#include "game/runner/Layers.h"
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
        ASSERT_TRUE(RunUntil([] { return bool(EnemyManager::Instance); }, 2));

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
        Row().SetDamageCount(damageCount);
        Game().SwitchState(GameStateName::GameInProgress);
        ASSERT_TRUE(RunUntil([] { return EnemyManager::Instance->CurrentEnemies.Count() == 3; }, 2));
    }
};

TEST_F(CityBattleTest, AWeakHeroIsRunDown) {
    Fight(0);
    ASSERT_TRUE(RunUntilState(GameStateName::GameOver, 60));
    EXPECT_FALSE(HandAt(0).HasHealth());
}

TEST_F(CityBattleTest, AStrongHeroWins) {
    Fight(999);
    for (const Ref<Human>& enemy : FindAll<Human>())
        enemy->Object().SetPosition(enemy->Position() * Vec3(0, 1, 1));  // Into the line of fire.
    ASSERT_TRUE(RunUntilState(GameStateName::Win, 30));
    EXPECT_TRUE(HandAt(0).HasHealth());
}

TEST_F(CityBattleTest, GivingUpClearsTheField) {
    const Ref<Hand> hero = SpecialMissionPanel::Instance->CurrentHands[0];
    EXPECT_TRUE(hero->standHand());
    Fight(0);
    Game().SwitchState(GameStateName::Loadout);
    RunSeconds(3);
    EXPECT_TRUE(Row().Weapons().empty() && SpecialMissionPanel::Instance->CurrentHands.empty());
    EXPECT_FALSE(hero->standHand());
    EXPECT_TRUE(EnemyManager::Instance->CurrentEnemies.empty() && FindAll<Human>().empty());
}

TEST_F(CityBattleTest, AHeroDroppedOnATakenStandChangesPlacesWithTheOneThere) {
    // Two stands on the ground below a camera, each with a hero.
    const Vec3 middle{0, 0, 30};
    SceneObject& eye = CreateObject("Eye").SetPosition(middle + Vec3(0, 8, -8));
    eye.LookAt(middle);
    const Camera& camera = eye.Add<Camera>();
    SceneObject& ground = CreateObject("Ground").SetPosition(middle + axis::Down * 0.1f).SetLayer(Layers::Road);
    ground.Add<BoxCollider>().size = {40, 0.2f, 40};
    SpecialMissionPanel& panel = *SpecialMissionPanel::Instance;
    panel.IdleRayLayer = Layers::Mask(Layers::Road);
    Row().IdleStandList = {CreateObject("Left Stand").SetPosition(middle + axis::Left * 3.0f),
                           CreateObject("Right Stand").SetPosition(middle + axis::Right * 3.0f)};
    const Ref<Hand> first = panel.CurrentHands[0];
    const Ref<Hand> second = WeaponManager::Instance().GetWeapon(int(SuperHeroType::Tidor));
    for (const auto& [hand, stand] : {std::pair(first, 0), std::pair(second, 1)})
        hand->Object().SetParent(Row().IdleStandList[stand]).SetLocalPosition({0, 0.75f, 0}).SetLocalScale(3);
    panel.CurrentHands = {first, second};
    RunFrames();

    const auto onScreen = [&](Vec3 point) { return Vec2(camera.WorldToScreenPoint(point)); };
    Input::FeedPointerButton(onScreen(first->Position()), true);
    RunFrames();
    ASSERT_TRUE(first->isDragging);
    Input::FeedPointerMove(onScreen(Row().IdleStandList[1]->Position()));
    RunFrames(3);
    Input::FeedPointerButton(Input::PointerPosition(), false);
    RunFrames();

    EXPECT_FALSE(first->isDragging);
    EXPECT_EQ(first->Object().Parent(), Row().IdleStandList[1]);
    EXPECT_EQ(second->Object().Parent(), Row().IdleStandList[0]);
    EXPECT_THAT(second->Object().LocalPosition(), IsNear({0, 0.75f, 0}));
    EXPECT_EQ(panel.CurrentHands, (List<Ref<Hand>>{second, first}));
    EXPECT_EQ(panel.CurrentHeroIndexes, (List<int>{int(SuperHeroType::Tidor), int(SuperHeroType::Ferrox)}));
}

TEST_F(CityBattleTest, ScienceRaisesAllThreeStats) {
    const Hand& hero = *SpecialMissionPanel::Instance->CurrentHands[0];
    Data().IdleDamageLevel = Data().IdleRangeLevel = Data().IdleFireRateLevel = 4;
    EXPECT_FLOAT_EQ(Row().IdleFireRate(hero), 0.7f);
    EXPECT_FLOAT_EQ(Row().IdleRange(hero), 1.5f * Row().Range());
    EXPECT_FLOAT_EQ(Row().IdleDamage(), 1.5f * Row().Damage());
}

}  // namespace
