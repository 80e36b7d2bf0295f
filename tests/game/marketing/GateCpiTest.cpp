/*
 * Plays the boss ad's road and follows the hero the row turns into at its gates. One test watches
 * the whole road up to the boss; the other puts a downward gate before the row early and expects a
 * win.
 */
#include "game/core/flow/GameStateName.h"
#include "game/core/level/LevelManager.h"
#include "game/marketing/GateCPI.h"
#include "support/MarketingSceneTest.h"

using namespace engine;

namespace {

class GateCpiTest : public MarketingSceneTest {
protected:
    void SetUp() override { Open("ad-boss"); }
};

TEST_F(GateCpiTest, TheRoadTakesTheLyingBadViewUpAndDownToTheFirstHeroAndCutsItBackToOneHand) {
    EXPECT_EQ(Row().HeroType, SuperHeroType::BruntBadView) << "the run starts with the hands switched";
    EXPECT_FALSE(Row().hasJoin);
    ASSERT_TRUE(RunUntil([] { return Row().hasJoin; }, 5)) << "the row grabs its hands";

    std::vector<SuperHeroType> heroes{Row().HeroType};
    int most = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A hero is noted only when it differs from the last one, so the list shows changes
            // and not frames, and a return to an earlier hero appears again.
            if (Row().HeroType != heroes.back()) heroes.push_back(Row().HeroType);
            most = std::max(most, Row().WeaponCount());
            return Row().reachedBoss;
        },
        60));
    using enum SuperHeroType;
    EXPECT_EQ(heroes, (std::vector{BruntBadView, BruntGoodView, BruntBadView, BruntGoodView, Weblin}));
    EXPECT_EQ(most, 2);
    EXPECT_EQ(Row().WeaponCount(), 1);
}

TEST_F(GateCpiTest, GoingDownFromTheBadViewBouncesTheRowIntoAWin) {
    // The second gate of the road goes down.
    const Ref<SceneObject> down = LevelManager::Instance().Levels[0]->Obstacles[1].LevelItem->prefabs[0];
    ASSERT_EQ(down->Get<GateCPI>()->buffType, GateCPI::BuffType::Decrase);
    RunSeconds(1.5f);
    ASSERT_EQ(Row().HeroType, SuperHeroType::BruntBadView);
    // The gate is taken from its pool and set 1.5 ahead of the row, so the row runs into it at
    // once.
    LevelManager::Instance().GetOrAddPool(down).Get(Row().Position() + Vec3(0, -1, 1.5f));
    EXPECT_TRUE(RunUntilState(GameStateName::Win, 5));
}

}  // namespace
