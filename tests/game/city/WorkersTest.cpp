/*
 * Checks how the workers of builders' huts behave in two cities at once: they wave on arrival,
 * then walk from one random spot to the next on the navigation mesh. The fixture enters a city of
 * twenty squares with one hut per theme, and each test finds a worker through its hut, lets time
 * pass and reads its animator and agent. Entering the city already uses up part of the wave, which
 * the timings allow for.
 */
#include "content/models/city/CityModels.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/city/IdleCanvas.h"
#include "game/city/PrefabSpawner.h"
#include "game/city/Worker.h"
#include "support/CityTest.h"

using namespace engine;

namespace {

/// A city of twenty squares, with a hut in each city's look.
class WorkersTest : public CityTest {
protected:
    void SetUp() override {
        GameData record = WithSquares(20);
        const Int2 footprint = models::city::Footprint(BuildingType::BuildersHut);
        // CityDistance is in world units and cells are half a unit wide, hence the doubling: 20
        // units become 40 cells.
        const Int3 secondCity = HutCell + Int3(int(2 * PrefabSpawner::CityDistance), 0, 0);
        record.PlacementData.push_back({IdleGridData::CalculatePositions(HutCell, footprint), BuildingType::BuildersHut,
                                        ThemeType::NormalCity, 1, "BuildersHut(Clone)0"});
        record.PlacementData.push_back({IdleGridData::CalculatePositions(secondCity, footprint),
                                        BuildingType::BuildersHut, ThemeType::UmbraCity, 1,
                                        "UmbraBuildersHut(Clone)1"});
        EnterCity(record);
    }

    /// The hut of the first city for 1, and of the second for 2.
    static Worker& WorkerOf(int city) {
        const ThemeType theme = city == 1 ? ThemeType::NormalCity : ThemeType::UmbraCity;
        const List<PlacedObjectClass>& placed = Placement().placedObjectClass;
        // Matches both type and theme, since each city has a hut of the same type. No match gives
        // null, and the throw below then ends the test with a message instead of a crash.
        const PlacedObjectClass* hut = placed.Find([&](const PlacedObjectClass& entry) {
            return entry.PlacedObjectType == BuildingType::BuildersHut && entry.PlacedObjectThemeType == theme;
        });
        if (!hut) throw Fault("no hut in that city");
        const Ref<SceneObject> worker = hut->PlacedObject->Worker;
        if (!worker) throw Fault("a hut without its worker");
        return *worker->Get<Worker>();
    }
};

TEST_F(WorkersTest, AWorkerOfEitherCityWavesForTwoSecondsAndAHalfThenWalksTheGround) {
    for (const int hut : {1, 2}) {
        Worker& worker = WorkerOf(hut);
        EXPECT_TRUE(worker.isWaving) << hut;
        EXPECT_EQ(worker.animator->State(), "Wave") << hut;
    }
    // The empty first entry lets the hut numbers 1 and 2 serve as indices.
    const Vec3 before[] = {{}, WorkerOf(1).Position(), WorkerOf(2).Position()};
    // With a wave of 2.5 seconds this runs 1.9, stopping a tenth before its end; the 0.2 that
    // follow end a tenth after it.
    RunSeconds(Worker::WaveSeconds - 0.5f - 0.1f);  // Entering the city took half a second of it.
    for (const int hut : {1, 2}) EXPECT_THAT(WorkerOf(hut).Position(), IsNear(before[hut])) << hut;

    RunSeconds(0.2f);
    for (const int hut : {1, 2}) {
        Worker& worker = WorkerOf(hut);
        EXPECT_FALSE(worker.isWaving) << hut;
        EXPECT_TRUE(worker.agent->HasPath()) << hut;
    }
    RunSeconds(4);
    for (const int hut : {1, 2}) {
        Worker& worker = WorkerOf(hut);
        EXPECT_GT(Distance(worker.Position(), before[hut]), 1) << hut;
        EXPECT_TRUE(worker.agent->IsOnNavMesh()) << hut;
        // After four seconds a worker may be on his way or pausing between walks, so either state
        // will do.
        EXPECT_THAT(worker.animator->State(), testing::AnyOf("Walk", "Idle")) << hut;
    }
    EXPECT_LT(std::abs(WorkerOf(2).Position().x - PrefabSpawner::CityDistance), 8) << "in his own city";
}

TEST_F(WorkersTest, NearTheEndOfAWalkTheNextIsChosenInTheSameFrameUnlessTheGroundIsBeingRebuilt) {
    RunSeconds(Worker::WaveSeconds);
    Worker& worker = WorkerOf(1);
    // A point 0.4 units away, moved onto the mesh if need be, is close enough to count as the end
    // of a walk. The assertion on the remaining distance confirms it.
    const std::optional<Vec3> near = NavMeshSurface::SamplePosition(worker.Position() + Vec3(0.4f, 0, 0), 0.6f);
    ASSERT_TRUE(near);

    ASSERT_TRUE(worker.agent->SetDestination(*near));
    ASSERT_LE(worker.agent->RemainingDistance(), worker.targetDistanceThreshold);
    // Rebuilding after the destination is set leaves the path pending for the next frame. The
    // worker must keep his goal during that frame and pick a new one in the frame after.
    PrefabSpawner::Instance->NavmeshSurface()->BuildNavMesh();
    RunFrames();
    EXPECT_EQ(worker.agent->Destination(), *near) << "its way was still being found again";
    RunFrames();
    EXPECT_NE(worker.agent->Destination(), *near);
}

TEST_F(WorkersTest, AWorkerFarFromAnyGroundStandsWhileTheCityRunsOn) {
    Worker& worker = WorkerOf(1);
    // Far outside both cities, so the search for a random destination finds no mesh and returns
    // false, and the worker stays where he was put.
    worker.Object().SetPosition({500, 0, 500});
    RunSeconds(Worker::WaveSeconds + 1);
    EXPECT_FALSE(worker.isWaving);
    EXPECT_FALSE(worker.SetRandomDestination());
    EXPECT_THAT(worker.Position(), IsNear({500, 0, 500}));
    Tap("BuildMenu");
    // The menu slides in, and its buttons are looked for once the slide is over.
    RunSeconds(IdleCanvas::SlideSeconds);
    EXPECT_TRUE(FindsReachable("BuildBuilder's Hut")) << "the city goes on";
}

}  // namespace
