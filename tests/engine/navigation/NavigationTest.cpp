#include "engine/navigation/NavAgent.h"
#include "engine/physics/MeshCollider.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Asks the ground to be built again as soon as it is made, as each building of a town does when it is loaded.
class AsksForGround : public Component {
    void OnCreate() override { FindFirst<NavMeshSurface>()->BuildNavMesh(); }
};

/// A floor of 20 by 20 metres, its top at y = 0 and its middle at the origin.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        ground.AddChild("Floor").SetPosition({0, -0.1f, 0}).Add<BoxCollider>().size = {20, 0.2f, 20};
        surface.BuildNavMesh();
        RunFrames();
    }

    /// How far the walk comes to the middle of a box that stands on the floor, seen from above.
    static float NearestApproach(const std::vector<Vec3>& corners, Vec3 middle, Vec3 size) {
        float nearest = Infinity;
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            for (int step = 0; step <= 100; ++step) {
                const Vec3 at = Lerp(corners[i], corners[i + 1], float(step) / 100);
                const Vec2 outside =
                    glm::max(glm::abs(Vec2(at.x - middle.x, at.z - middle.z)) - Vec2(size.x, size.z) / 2.0f, 0.0f);
                nearest = std::min(nearest, glm::length(outside));
            }
        }
        return nearest;
    }

    static float LengthOf(const std::vector<Vec3>& corners) {
        float length = 0;
        for (size_t i = 0; i + 1 < corners.size(); ++i) length += Distance(corners[i], corners[i + 1]);
        return length;
    }

    SceneObject& ground = CreateObject("Ground");
    NavMeshSurface& surface = ground.Add<NavMeshSurface>();
};

TEST_F(NavigationTest, AWalkGoesRoundAWallAtTheAgentsRadiusAndEndsWhereItCan) {
    // A wall across the middle, open only beyond z = 4.
    ground.AddChild("Wall").SetPosition({0, 1, -3}).Add<BoxCollider>().size = {1, 2, 14};
    surface.BuildNavMesh();
    RunFrames();

    const NavPath path = surface.FindPath({-5, 0, -5}, {5, 0, -5});
    ASSERT_TRUE(path.reachesEnd);
    EXPECT_THAT(path.corners.front(), IsNear({-5, 0, -5}, 0.1f));
    EXPECT_THAT(path.corners.back(), IsNear({5, 0, -5}, 0.1f));
    EXPECT_GT(LengthOf(path.corners), 2 * Distance(Vec3(-5, 0, -5), Vec3(0, 0, 4.5f)));
    EXPECT_GT(NearestApproach(path.corners, {0, 1, -3}, {1, 2, 14}), 0.45f);

    // Off the floor the walk ends at the edge, as near as the agent's radius lets it, give or take a cell.
    const NavPath off = surface.FindPath({-5, 0, -5}, {-10.2f, 0, -5});
    ASSERT_FALSE(off.corners.empty());
    EXPECT_THAT(off.corners.back().x,
                testing::AllOf(testing::Ge(-9.5f), testing::Le(-9.5f + 1.01f * surface.cellSize)));
    EXPECT_FALSE(surface.NearestPoint({0, 0, 30}));
}

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleThatMovesIntoItsWayOnceTheGroundIsRebuilt) {
    // A shed with no walls of its own, across the floor but for a gap at the right.
    SceneObject& shed = CreateObject("Shed").SetPosition({-3, 1, 0});
    NavMeshObstacle& obstacle = shed.Add<NavMeshObstacle>();
    obstacle.size = {14, 2, 1};
    surface.BuildNavMesh();
    RunFrames();
    EXPECT_GT(surface.FindPath({0, 0, -5}, {0, 0, 5}).corners[1].x, 4);

    NavAgent& agent = CreateObject("Walker").SetPosition({0, 0, -5}).Add<NavAgent>();
    agent.speed = 4;
    int arrivals = 0;
    agent.onArrival.Join([&] { ++arrivals; });
    ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
    RunSeconds(0.5f);
    EXPECT_GT(agent.Position().x, 0.5f) << "on its way to the gap at the right";

    // Moved without a rebuild, the shed is walked through; rebuilt, the agent turns round for the other side.
    shed.SetPosition({3, 1, 0});
    EXPECT_GT(surface.FindPath({0, 0, -5}, {0, 0, 5}).corners[1].x, 4);
    surface.BuildNavMesh();
    RunFrames();
    EXPECT_LT(agent.Corners().front().x, -4);
    for (int frame = 0; frame < 600 && !agent.HasArrived(); ++frame) {
        RunFrames();
        const Vec3 at = agent.Position();
        ASSERT_FALSE(std::abs(at.x - 3) < 7 && std::abs(at.z) < 0.5f) << at.x << ", " << at.z;
    }
    EXPECT_THAT(agent.Position(), IsNear({0, 0, 5}, 0.05f));
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);

    obstacle.SetEnabled(false);
    surface.BuildNavMesh();
    RunFrames();
    EXPECT_EQ(surface.FindPath({0, 0, -5}, {0, 0, 5}).corners.size(), 2u) << "straight through";
}

TEST_F(NavigationTest, AnAgentKeepsItsPaceAndStopsShortByItsStoppingDistance) {
    // Its own body is no ground, nor in its way.
    SceneObject& walker = ground.AddChild("Walker").SetPosition({-4, 0, 0});
    BoxCollider& body = walker.Add<BoxCollider>();
    body.center = {0, 1, 0};
    body.size = {1, 2, 1};
    NavAgent& agent = walker.Add<NavAgent>();
    surface.BuildNavMesh();
    RunFrames();
    agent.speed = 2;
    agent.stoppingDistance = 1;
    int arrivals = 0;
    agent.onArrival.Join([&] { ++arrivals; });
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.05f);

    RunSeconds(1);
    EXPECT_THAT(agent.Position(), IsNear({-2, 0, 0}, 0.05f));
    EXPECT_THAT(agent.Object().Forward(), IsNear(axis::Right));
    RunSeconds(3);
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_THAT(agent.Position(), IsNear({3, 0, 0}, 0.05f));
    EXPECT_EQ(arrivals, 1);

    // Nowhere to stand, nowhere to go.
    EXPECT_TRUE(agent.IsOnNavMesh());
    NavAgent& lost = CreateObject("Lost").SetPosition({0, 0, 40}).Add<NavAgent>();
    EXPECT_FALSE(lost.IsOnNavMesh());
    EXPECT_FALSE(lost.SetDestination({0, 0, 0}));
    RunSeconds(1);
    EXPECT_THAT(lost.Position(), IsNear({0, 0, 40}));
}

TEST_F(NavigationTest, TheNearestGroundIsSoughtWithinABallAndAWayIsFoundAgainAfterARebuild) {
    // The floor's ground ends half a metre in from its edges, at 9.5.
    EXPECT_FALSE(NavMeshSurface::SamplePosition({0, 3, 0}, 2));
    EXPECT_THAT(NavMeshSurface::SamplePosition({0, 3, 0}, 3.5f).value_or(Vec3(Infinity)), IsNear({0, 0, 0}, 0.05f));
    // Off a corner, within reach along each axis but not along the diagonal.
    EXPECT_FALSE(NavMeshSurface::SamplePosition({11.5f, 0, 11.5f}, 2.5f));
    EXPECT_THAT(NavMeshSurface::SamplePosition({11.5f, 0, 11.5f}, 3.2f).value_or(Vec3(Infinity)),
                IsNear({9.5f, 0, 9.5f}, 1.01f * surface.cellSize));

    NavAgent& agent = CreateObject("Walker").SetPosition({-5, 0, 0}).Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent.PathPending());
    surface.BuildNavMesh();
    EXPECT_TRUE(agent.PathPending()) << "its ground is to be rebuilt";
    RunFrames();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_NEAR(agent.RemainingDistance(), 10 - agent.speed * Time::Delta(), 0.1f);
}

/// A world with no ground at all, as a city far from any square.
using NoGround = EngineTest;

TEST_F(NoGround, NothingIsFoundAndNoAgentMoves) {
    EXPECT_FALSE(NavMeshSurface::SamplePosition({}, 100));
    NavAgent& agent = CreateObject("Walker").SetPosition({1, 0, 1}).Add<NavAgent>();
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), 0);

    // A surface that finds nothing to walk on is built, and empty.
    NavMeshSurface& bare = CreateObject("Bare").Add<NavMeshSurface>();
    bare.BuildNavMesh();
    RunSeconds(0.5f);
    EXPECT_FALSE(bare.IsBuilt());
    EXPECT_FALSE(NavMeshSurface::SamplePosition({}, 100));
    EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
    EXPECT_THAT(agent.Position(), IsNear({1, 0, 1}));
}

TEST_F(NavigationTest, AMirroredMeshIsGroundAsMuchAsItsOriginal) {
    // A floor of 10 by 10 metres, facing up, beside the box floor.
    const MeshPtr floor =
        Share(Mesh{.positions = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {10, 0, 10}}, .indexes = {0, 1, 2, 2, 1, 3}});
    for (const float mirror : {1.0f, -1.0f}) {
        SceneObject& field = CreateObject("Field").SetPosition({mirror > 0 ? 30.0f : 60.0f, 0, 0});
        field.SetLocalScale({mirror, 1, 1});
        field.Add<MeshCollider>().mesh = floor;
        NavMeshSurface& grass = field.Add<NavMeshSurface>();
        grass.BuildNow();
        const Vec3 middle = field.ToWorld({5, 0, 5});
        EXPECT_TRUE(grass.NearestPoint(middle)) << mirror;
        EXPECT_TRUE(grass.FindPath(middle - Vec3(3, 0, 3), middle + Vec3(3, 0, 3)).reachesEnd) << mirror;
    }
}

TEST_F(NavigationTest, TheAsksOfAFrameMakeOneBuild) {
    Scenes::Register(2, [](Scene& town) {
        for (int i = 0; i < 32; ++i) town.Add(fmt::format("Building {}", i)).Add<AsksForGround>();
    });
    const int before = surface.BuildCount();
    Scenes::Load(2, LoadMode::Additive);
    RunFrames(3);
    EXPECT_EQ(surface.BuildCount(), before + 1);

    for (int i = 0; i < 32; ++i) surface.BuildNavMesh();
    EXPECT_EQ(surface.BuildCount(), before + 1) << "not inside the call";
    RunFrames(2);
    EXPECT_EQ(surface.BuildCount(), before + 2);
}

}  // namespace
