/*
 * Checks what the level manager and the spawners lay on the road, and where. Feed pushes one
 * chosen item through the obstacle pool, and Lanes and HeroPair read the copies that come out as
 * its children. FlyOver instead moves the player's row along a real level and records what the
 * spawners put down. A current level must be in place before any item is fed, which is why those
 * tests start a run first. Other tests cover the order of levels, a spawner with its own pool and
 * the loose cubes.
 */
#include <ranges>
#include <set>

#include "content/Measures.h"
#include "content/templates/RoadItems.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spawner.h"
#include "game/runner/fever/TeseractRocketCube.h"
#include "game/runner/gates/Gate.h"
#include "support/GameTest.h"

using namespace engine;
using testing::AllOf, testing::AnyOf, testing::ElementsAre, testing::Gt, testing::Le, testing::Lt,
    testing::UnorderedElementsAre;

namespace {

class RoadFeedTest : public GameTest {
protected:
    static LevelManager& Levels() { return LevelManager::Instance(); }

    /// Feeds one item of the test's own making.
    static SceneObject& Feed(const Obstacle& item) {
        // The list is cut at the item due next and the new one put in that place, so GetFromPool
        // must hand it out. The rest of the level is lost, but the method can be called again and
        // again.
        List<Obstacle>& items = Levels().CurrentLevelData()->Obstacles;
        items.resize(size_t(Levels().ObstacleIndex()));
        items.push_back(item);
        return *Levels().GetFromPool(LevelManagerObjectType::Obstacles);
    }

    static std::vector<float> Lanes(ObstaclePlacement placement) {
        std::vector<float> lanes;
        for (const auto& copy :
             Feed({.LevelItem = templates::RoadItem("Gap"), .ObstaclePlacement = placement, .xSpace = 2}).Children())
            lanes.push_back(copy->LocalPosition().x);
        return lanes;
    }

    static std::vector<int> HeroPair() {
        std::vector<int> heroes;
        for (const auto& copy :
             Feed({.LevelItem = templates::RoadItem("HeroGate"), .ObstaclePlacement = ObstaclePlacement::LeftAndRight})
                 .Children())
            heroes.push_back(int(copy->Get<Gate>()->_gateTypes));
        return heroes;
    }

    /// Carries the row down the level, high above everything on it, and notes where things are laid.
    struct Survey {
        std::set<float> pieces, items;
        std::optional<Vec3> rewardedGate;
        float finish = 0;
    };
    // Without a finish the flight ends at z 400; once one is seen, it ends 20 short of it.
    // Positions go into sets, so a piece that stands still through many steps is counted once.
    Survey FlyOver() {
        Survey survey;
        SceneObject& row = Game()._characterController->Object();
        const std::string finish = Levels().DefaultFinishLine->Name(), rewarded = Levels().RewardedGate->Name();
        for (float z = 0; z < (survey.finish > 0 ? survey.finish - 20 : 400); z += 0.5f) {
            // Switched off at each step, so that the controller does not move the row itself and
            // the position set below holds.
            Game()._characterController->SetEnabled(false);
            row.SetPosition({0, 50, z});
            RunFrames(survey.finish > 0 && Game().ObstacleSpawner->IsEnabled()
                          ? 6
                          : 1);  // at running pace when timing matters
            for (const auto& root : Scenes::Roots()) {
                // Roots at z 0 are skipped, since they have not been laid along the road. The
                // finish and the rewarded gate are tested by name before the general "Road" and
                // "Root", because the first match wins.
                if (!root->IsActive() || root->Position().z == 0) continue;
                if (root->NameContains(finish))
                    survey.finish = root->Position().z;
                else if (root->NameContains(rewarded))
                    survey.rewardedGate = root->Position();
                else if (root->NameContains("Road"))
                    survey.pieces.insert(root->Position().z);
                else if (root->NameContains("Root"))
                    survey.items.insert(root->Position().z);
            }
        }
        return survey;
    }
};

TEST_F(RoadFeedTest, EveryLevelIsAnUnbrokenRoadWithItemsUpToItsFinish) {
    for (const auto& [level, pieces] : {std::pair{1, 9}, {10, 13}, {55, 13}}) {
        SCOPED_TRACE(level);
        Relaunch();
        BootToMenu(AtLevel(level));
        StartRun();
        const Survey survey = FlyOver();

        std::set<float> expected;
        // Pieces are 20 long and start at 5, so nine of them stand at 5 to 165 and the finish at
        // 185. A gap or a piece out of place makes the sets differ.
        for (int i = 0; i < pieces; ++i) expected.insert(5 + 20 * float(i));
        EXPECT_EQ(survey.pieces, expected);
        EXPECT_EQ(survey.finish, *expected.rbegin() + 20);
        const float line = survey.finish + measures::FinishLineZ;
        EXPECT_THAT(line / measures::RunSpeed, AllOf(Gt(25), Lt(55)));
        EXPECT_THAT(line - *survey.items.rbegin(), AllOf(Gt(10), Lt(30)));
        // Level 10 must have no rewarded gate and level 55 must have one. This is an ASSERT
        // because the checks below build on it.
        ASSERT_EQ(survey.rewardedGate.has_value(), level > 10);
        if (survey.rewardedGate) {
            // Short of the line: standing on it, its words read together with the finish's.
            constexpr float Clear = 6;
            EXPECT_EQ(std::abs(survey.rewardedGate->x), 1);
            EXPECT_THAT(survey.rewardedGate->z, AllOf(Gt(*survey.items.rbegin()), Le(line - Clear)));
        }

        EXPECT_FALSE(Game().RoadSpawner->IsEnabled() || Game().ObstacleSpawner->IsEnabled());
        // With the level laid out, asking for another road piece must give nothing.
        EXPECT_FALSE(Levels().GetFromPool(LevelManagerObjectType::Roads));
        ObjectPool& road = Levels().GetOrAddPool(Game().CurrentRoadData().Road);
        EXPECT_TRUE(road.HasFreeInstance()) << "pieces left behind go back to their pool";
    }
}

TEST_F(RoadFeedTest, ALostLevelComesBackUnchangedAndAWonOneDoesNot) {
    BootToMenu(AtLevel(7));
    Levels().Reset();
    const LevelDataPtr first = Levels().CurrentLevelData();
    Levels().Reset();
    // Compares pointers, so the very same level object has to come back, not a newly made one that
    // looks alike.
    EXPECT_EQ(Levels().CurrentLevelData(), first);
    Levels().NextLevel();
    Levels().Reset();
    EXPECT_EQ(Levels().CurrentLevelData()->Level, 8);
    EXPECT_EQ(Data().Level, 8);
}

TEST_F(RoadFeedTest, TheFirstLevelIsLaidByHandWithAHandGateBehindTheFireRateThatOpensIt) {
    BootToMenu();
    Levels().Reset();
    const LevelData& first = *Levels().CurrentLevelData();
    EXPECT_FALSE(first.Generated);
    const auto place = [&](GateEnumType kind) {
        // Gives the position of the first gate of that kind, or the item count if there is none.
        // The check of AddWeapon against the count therefore proves that it exists, and FireRate,
        // standing before it, exists too.
        return std::ranges::find(first.Obstacles, kind, &Obstacle::GateEnumType) - first.Obstacles.begin();
    };
    EXPECT_LT(place(GateEnumType::FireRate), place(GateEnumType::AddWeapon));
    EXPECT_LT(place(GateEnumType::AddWeapon), first.Obstacles.Count());

    // Its first good gates stand on one side, then the other and back, so that one drag does not win it.
    std::vector<int> sides;  // -1 left, 1 right.
    for (const Obstacle& item : first.Obstacles | std::views::take(6)) {
        // A pair counts only if its sides differ. Left is the good side when even its lowest value
        // beats the highest on the right.
        if (item.ObstaclePlacement == ObstaclePlacement::LeftAndRight && item.LeftValueMax != item.RightValueMax)
            sides.push_back(item.LeftValueMin > item.RightValueMax ? -1 : 1);
        if (item.ObstaclePlacement == ObstaclePlacement::Left) sides.push_back(-1);
        if (item.ObstaclePlacement == ObstaclePlacement::Right) sides.push_back(1);
    }
    int turns = 0;
    // Adds one for each change of side: left, right, left makes two turns, the least that is
    // accepted.
    for (size_t i = 1; i < sides.size(); ++i) turns += sides[i] != sides[i - 1];
    EXPECT_GE(turns, 2);

    Levels().NextLevel();
    Levels().Reset();
    EXPECT_TRUE(Levels().CurrentLevelData()->Generated);
}

TEST_F(RoadFeedTest, PlacementsFillTheirLanes) {
    using enum ObstaclePlacement;
    BootToMenu();
    StartRun();
    EXPECT_THAT(Lanes({}), ElementsAre());
    EXPECT_THAT(Lanes(Right), ElementsAre(2));
    EXPECT_THAT(Lanes(LeftAndCenter), ElementsAre(-2, 0));
    EXPECT_THAT(Lanes(LeftCenterRight), ElementsAre(-2, 0, 2));
    // The number is how many different lane sets a placement can give. Random has 7: three single
    // lanes, three pairs and all three together. Sixty draws make it very unlikely that one of
    // them is missed.
    for (const auto& [placement, kinds] :
         {std::pair{RandomSingle, 3u}, {RandomDouble, 3u}, {ObstaclePlacement::Random, 7u}}) {
        std::set<std::vector<float>> seen;
        for (int i = 0; i < 60; ++i) seen.insert(Lanes(placement));
        EXPECT_EQ(seen.size(), kinds);
        if (placement == RandomDouble) {
            EXPECT_THAT(seen, testing::Each(testing::SizeIs(2)));
        }
    }
}

TEST_F(RoadFeedTest, AHeroPairOffersTheCurrentHeroAndAnotherIfThereIsOne) {
    BootToMenu();
    StartRun();
    EXPECT_THAT(HeroPair(), ElementsAre(0, 0));
    // Heroes 0 to 2 are now owned. The current one, 0, must be in the pair on either side, with 1
    // or 2 beside it, and never twice.
    Data().WeaponMaxIndex = 2;
    for (int i = 0; i < 10; ++i) EXPECT_THAT(HeroPair(), UnorderedElementsAre(0, AnyOf(1, 2)));
}

TEST_F(RoadFeedTest, ASpawnerOfItsOwnPoolUsesItsGapBeforeAnyItemIsFed) {
    BootToMenu();
    Levels().Reset();
    Spawner& spawner = CreateObject().Add<Spawner>();
    spawner.Type = SpawnerType::Custom;
    // Equal limits leave nothing to chance: the gap is 3.
    spawner.MinimumGap.z = spawner.MaximumGap.z = 3;
    spawner.Pools = {{.GameObjectToPool = Template("Cone", [](SceneObject&) {})}};
    spawner.DistanceSpawn({0, 0, 10});
    // The asked z of 99 is not used. The object goes one gap behind the last, at 10 + 3 = 13, and
    // keeps only its x from the request.
    spawner.DistanceSpawn({1, 0, 99});
    EXPECT_EQ(spawner.LastSpawnedPosition(), Vec3(1, 0, 13));

    spawner.Pools.push_back(spawner.Pools[0]);
    EXPECT_FALSE(spawner.Spawn());
}

TEST_F(RoadFeedTest, OnlyLooseCubesThatAreOutAndAheadCountAsPassed) {
    BootToMenu();
    const auto addCube = [](float z) -> TeseractRocketCube& {
        TeseractRocketCube& cube = CreateObject().SetActive(false).SetPosition({0, 0, z}).Add<TeseractRocketCube>();
        Levels().AddTeseractCube(cube);
        return cube;
    };
    TeseractRocketCube &level = addCube(10), &ahead = addCube(11);
    // This cube stays inactive, so it must not count although it lies ahead. The cube at 10 is
    // level with the asked position and not past it, which leaves the one at 11.
    addCube(12);
    for (TeseractRocketCube* cube : {&level, &ahead}) cube->Object().SetActive(true);
    // Adding the same cube a second time must not make it appear twice in the result.
    Levels().AddTeseractCube(ahead);
    EXPECT_THAT(Levels().PassedVisibleTeseracts({0, 0, 10}), ElementsAre(Ref<TeseractRocketCube>(ahead)));
}

}  // namespace
