/*
 * Tests crowds of humans through their whole life: filling, being shot, blasted or hit by rockets,
 * being emptied, pooled and used again. PlaceCrowd takes a crowd from its pool, sets its power and
 * waits until it has settled. Bullets are aimed at a member, rockets at the crowd's own collider.
 * Members have pools of their own and pass from one crowd to another, so several tests keep old
 * references and check that a crowd lets go of its dead and leaves the members of others alone.
 */
#include "game/runner/targets/HumanGroup.h"

#include "content/Measures.h"
#include "content/templates/RoadItems.h"
#include "content/templates/targets/Humans.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/level/Spawner.h"
#include "game/core/pooling/PoolHelper.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/targets/CrowdFormation.h"
#include "game/runner/targets/Human.h"
#include "support/TargetTest.h"

using namespace engine;

namespace {

class HumanGroupTest : public TargetTest {
protected:
    HumanGroupTest() { BootToMenu(); }

    HumanGroup& PlaceCrowd(float power, SceneObject& original = templates::RoadCrowd()) {
        HumanGroup& crowd = Place<HumanGroup>(original);
        // A crowd draws a power when it leaves the pool; this replaces it with the one the test
        // needs.
        crowd.SetPower(power);
        RunSeconds(0.6f);
        return crowd;
    }
    // Victims of a rocket stay in the crowd's list and are counted here, whereas bullets shorten
    // the list itself.
    static int Dead(const List<Ref<Human>>& humans) {
        return int(std::ranges::count_if(humans, [](const Ref<Human>& human) { return human->IsDead(); }));
    }
};

TEST_F(HumanGroupTest, FillsOnceWithRoomForEachAndStepsBack) {
    // Used and returned once before, so that the crowd below is a reused one and would show
    // members filled in twice.
    Pool(Place<HumanGroup>(templates::RoadCrowd()));
    HumanGroup& crowd = PlaceCrowd(29.2f);
    // A power of 29.2 is rounded up to 30 humans.
    ASSERT_EQ(crowd.humans.Count(), 30);
    EXPECT_NEAR(crowd.Position().z, Spot.z - 7, 0.3f);
    EXPECT_EQ(crowd.Get<CrowdFormation>()->_countText->text, "30");
    for (const Ref<Human>& human : crowd.humans) {
        // Asked for two humans at a member's own position, the crowd returns that member first, so
        // entry 1 is its closest neighbour.
        EXPECT_GT(Distance(crowd.GetHumans(human->Position(), 2)[1]->Position(), human->Position()), 0.25f);
        EXPECT_TRUE(crowd.mCollider->WorldBounds().Contains(human->Position() + axis::Up * 0.5f));
    }

    // Those picked for a hit are the nearest, nearest first.
    const Vec3 shot = crowd.Position() + Vec3(1, 0, 2);
    List<Ref<Human>> nearest = crowd.humans;
    std::ranges::stable_sort(nearest, {}, [&](const Ref<Human>& human) { return Distance(human->Position(), shot); });
    nearest.resize(7);
    EXPECT_EQ(crowd.GetHumans(shot, 7), nearest);
    // Asking for more than there are gives the whole crowd.
    EXPECT_EQ(crowd.GetHumans(shot, 40).Count(), 30);
}

TEST_F(HumanGroupTest, ALevelIsBuiltWithCrowdsAndMembersForItsBusiestStretchAndItsCrowdsCopyNoMore) {
    const PoolHelper& helper = PoolHelper::Instance();
    const auto item = [](int lanes, int power, float zSpace) {
        Obstacle obstacle{.LevelItem = templates::RoadItem("Crowd"),
                          .ObstaclePlacement = lanes == 2 ? ObstaclePlacement::LeftAndRight : ObstaclePlacement::Center,
                          .zSpace = zSpace};
        // The same range goes to every lane, so that the item works for a single crowd and for a
        // pair.
        obstacle.LeftValueMin = obstacle.CenterValueMin = obstacle.RightValueMin = power;
        obstacle.LeftValueMax = obstacle.CenterValueMax = obstacle.RightValueMax = power + 1;
        return obstacle;
    };
    // Ten pairs of 50 a reach apart, so that only one pair is ever out at once, then a stretch of six close together.
    LevelData level;
    for (int i = 0; i < 10; ++i) level.Obstacles.push_back(item(2, 50, helper.CrowdReach + 1));
    for (int i = 0; i < 6; ++i) level.Obstacles.push_back(item(2, 50, helper.CrowdReach / 6));
    level.Obstacles.push_back(item(1, 50, 0));
    const List<Ref<Human>>& members = templates::CrowdMembers();

    PoolHelper::Instance().PrepareLevel(level);
    List<int> counts;
    for (const Ref<Human>& member : members) counts.push_back(PoolOf(member->Object()).Count());
    // Six pairs of two crowds of 50 make 600, and the single crowd at the end adds 50: 650 humans
    // at once.
    const float busiest = 6 * 100 + 50;
    for (const int count : counts)
        EXPECT_GE(count, std::ceil(busiest * helper.CrowdMemberSpare / float(members.Count())));
    for (const int count : counts)
        EXPECT_LT(count, std::ceil((busiest + 100) * helper.CrowdMemberSpare / float(members.Count())));

    // The crowds themselves: the six pairs and the one of the busiest stretch.
    for (const Ref<SceneObject>& crowd : level.Obstacles.front().LevelItem->prefabs)
        EXPECT_GE(PoolOf(*crowd).Count(), 13);

    // Four crowds of 50 stay well below the prepared 650, so no pool may grow.
    for (int i = 0; i < 4; ++i) PlaceCrowd(50);
    for (int i = 0; i < members.Count(); ++i) EXPECT_EQ(PoolOf(members[i]->Object()).Count(), counts[i]);
}

TEST_F(HumanGroupTest, ADrawnPowerFollowsTheRowWithinItsLimits) {
    struct Case {
        int level, hands, damageCount;
        bool inCity;
        float most;
    };
    for (const Case c :
         {Case{3, 3, 4, false, 12}, Case{5, 3, 4, false, 24}, Case{8, 5, 20, false, 50}, Case{8, 5, 20, true, 10}}) {
        // The row is set up as in the runner, and the scene is marked as the city just before the
        // draws.
        Game().IsIdleScene = false;
        Data().Level = c.level;
        Row().SetWeapons(c.hands, SuperHeroType::Weblin);
        Row()._damageMultiplier = 0.5f;
        Row()._damageCount = c.damageCount;
        Game().IsIdleScene = c.inCity;
        float most = 0;
        for (int i = 0; i < 200; ++i) {
            // Taken from the pool directly, because PlaceCrowd would overwrite the drawn power.
            SceneObject& crowd = PoolOf(templates::RoadCrowd()).Get();
            most = std::max(most, crowd.Get<HumanGroup>()->Power());
            PoolOf(crowd).Free(crowd);
        }
        // The highest of 200 draws, rounded up, must meet the limit exactly. In the third case
        // that is 50, the same as 5 hands times 0.5 * 20 damage; the same row in the city gets no
        // more than 10.
        EXPECT_EQ(std::ceil(most), c.most);
    }
}

TEST_F(HumanGroupTest, ABulletKillsTheNearestForHalfItsDamage) {
    using enum SuperHeroType;
    HumanGroup& crowd = PlaceCrowd(12);
    // Half the damage, rounded up, is the number of kills: 3 gives 2, 0.4 gives 1, 5 gives 3 and 0
    // gives none. Glace kills nobody whatever its damage.
    for (const auto& [hero, damage, kills] :
         {std::tuple(Gauntor, 3.0f, 2), std::tuple(Rakken, 0.4f, 1), std::tuple(Brunt, 0.0f, 0),
          std::tuple(Glace, 9.0f, 0), std::tuple(Weblin, 5.0f, 3)}) {
        const List<Ref<Human>> before = crowd.humans;
        // Measured from a point 50 units before the crowd, the nearest human is the one in front.
        const Ref<Human> front = crowd.GetHumans(Spot - axis::Forward * 50.0f, 1)[0];
        const Vec3 webScale = front->jointedWebBack->Object().LocalScale();
        const int coins = Data().Coins;
        EXPECT_TRUE(Shoot(*front, 1, {hero, damage}));
        RunSeconds(0.3f);
        EXPECT_EQ(crowd.humans.Count(), before.Count() - kills) << NameOf(hero);
        EXPECT_EQ(Data().Coins, coins + kills);
        EXPECT_EQ(front->IsDead(), kills > 0);
        if (hero == Weblin) {
            EXPECT_THAT(front->jointedWebBack->Object().LocalScale(), IsNear(webScale * 2.3f));
        }
    }

    // Six of the twelve are left, and half of 100 is more than enough for them. The collider goes
    // off at once, the crowd itself some seconds later.
    Shoot(*crowd.humans[0], 1, {Volter, 100});
    EXPECT_FALSE(crowd.mCollider->IsEnabled());
    RunSeconds(5.1f);
    EXPECT_FALSE(crowd.Object().IsActive());
}

TEST_F(HumanGroupTest, AClearedCrowdThatIsReusedEarlyStays) {
    HumanGroup& crowd = PlaceCrowd(1);
    Shoot(*crowd.humans[0]);
    // Pooled before its delayed removal is due. The 6 s below reach past that moment, when the old
    // removal must not strike the refilled crowd.
    Pool(crowd);
    ASSERT_EQ(&PlaceCrowd(3), &crowd);
    RunSeconds(6);
    EXPECT_TRUE(crowd.Object().IsActive());
}

TEST_F(HumanGroupTest, DebuffsTheRowOnce) {
    HumanGroup& crowd = PlaceCrowd(3);
    // Three members touch the row, yet the debuff is counted once for the crowd.
    for (const Ref<Human>& human : crowd.humans) Touch(*human, Layers::Player);
    EXPECT_EQ(Row().debuffIndex, 1);
}

TEST_F(HumanGroupTest, ThrowingTheRowBackLeavesTheRoadUnderIt) {
    StartRun();
    Game().ObstacleSpawner->SetEnabled(false);
    ASSERT_TRUE(RunUntil([] { return Row().Position().z > 26; }));  // The sweeper has just reached the second piece.
    Row().Rebound(false);
    RunSeconds(0.6f);
    // A ray of length 2 straight down has to find road where the row was thrown back to.
    EXPECT_TRUE(Physics::Raycast({Row().Position(), axis::Down}, 2, Layers::Mask(Layers::Road)));
}

TEST_F(HumanGroupTest, FeverVictimsAreNotTakenFromTheirNextCrowd) {
    HumanGroup& first = PlaceCrowd(9);
    EXPECT_FALSE(ShootRocket(*first.humans[0]));
    EXPECT_EQ(Dead(first.humans), 0) << "only the crowd's own collider catches rockets";
    ShootRocket(first);
    EXPECT_EQ(Dead(first.humans), 9);
    // Time for the fallen to return to their pools, from which the next crowd is filled.
    RunSeconds(6);

    HumanGroup& second = PlaceCrowd(20);
    // A precondition: unless the two crowds share a human, the checks below would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(first.humans, [&](const Ref<Human>& human) { return second.IsMember(human); }));
    // The first crowd still lists its former members. Pooling it must not release those who now
    // belong to the second, or the crowd placed next could take them.
    Pool(first);
    PlaceCrowd(1);
    for (const Ref<Human>& human : second.humans) EXPECT_TRUE(second.IsMember(human));
}

TEST_F(HumanGroupTest, TheRowNeverRunsIntoTheFallenOfARocket) {
    HumanGroup& crowd = PlaceCrowd(30);
    const List<Ref<Human>> members = crowd.humans;
    ShootRocket(crowd);
    RunSeconds(0.5f);

    // The row rushes up as in fever: whatever lies within its reach is gone before the hands get there.
    const float start = crowd.Position().z - 10;
    // Moves 0.2 units a frame, from 10 units before the crowd to 30 beyond it.
    for (float z = start; z < start + 40; z += 0.2f) {
        Row().Object().SetPosition({0, measures::RowY, z});
        RunFrames();
        for (const Ref<Human>& human : members) {
            // A body that has shrunk to a twentieth of its size counts as gone.
            if (human->Object().IsActive() && human->Object().LocalScale().x > 0.05f) {
                // The hips are measured, not the object, since they show where the body really
                // lies. A visible body behind the row fails as well.
                ASSERT_GT(human->HipsRidigbody->Position().z, z + 0.5f) << "a body lies among the hands";
            }
        }
    }
}

TEST_F(HumanGroupTest, AStandingMarketingArmyLosesTenToEachRocket) {
    Data().Level = 2;  // A marketing crowd on a level laid out by hand, as the first is, keeps the power it was given.
    CpiManager::Instance().CpiModeActive = true;
    // Without stepping back, the army stays exactly at Spot, where other crowds end up 7 units
    // nearer.
    CpiManager::Instance().MoveHumanGroupBack = false;
    HumanGroup& army = PlaceCrowd(105, templates::CityCrowd());
    EXPECT_THAT(army.Position(), IsNear(Spot));
    for (int rockets = 1; rockets <= 11; ++rockets) {
        ASSERT_TRUE(army.mCollider->IsEnabled());
        ShootRocket(army);
        // Ten rockets fell 100 of the 105, and the eleventh takes the last 5; until then the
        // collider must stay on.
        EXPECT_EQ(Dead(army.humans), std::min(10 * rockets, 105));
    }
    EXPECT_FALSE(army.mCollider->IsEnabled());
}

TEST_F(HumanGroupTest, TheDeadNeverRiseWithACrowdThatIsReused) {
    // The times lie on both sides of the five seconds or so after which the fallen are cleared
    // away: at 1 s they still lie there, at 5.2 s they should be gone.
    for (const auto& [byRocket, secondsDead] : {std::pair(false, 1.0f), std::pair(true, 1.0f), std::pair(true, 5.2f)}) {
        SCOPED_TRACE(fmt::format("by rocket {}, dead for {} s", byRocket, secondsDead));
        HumanGroup& crowd = PlaceCrowd(4);
        if (byRocket) {
            ShootRocket(crowd);
        } else {
            Touch(*crowd.humans[0], Layers::TNT);
        }
        RunSeconds(secondsDead);
        Pool(crowd);
        ASSERT_EQ(&PlaceCrowd(2), &crowd);
        const List<Ref<Human>> inSight = FindAll<Human>();
        // Bodies may still be in sight, but just the two of the new crowd may be alive.
        EXPECT_EQ(inSight.Count() - Dead(inSight), 2);
        // Empties the field, so that the next case does not count the humans of this one.
        LevelManager::Instance().FreePools();
    }
}

}  // namespace
