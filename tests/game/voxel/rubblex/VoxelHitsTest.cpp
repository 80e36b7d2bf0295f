/*
 * Strikes small voxel objects and checks what is lost, what flies off and what is saved. The tests
 * share one course: a block is added, a few frames let it load, a hit is given, and more frames
 * let searches and mesh builds finish before the grid text, the mesh width or the loose bodies are
 * read. Grid text shows which cells remain, while the mesh width shows that the drawn mesh has
 * caught up. The boss tests add the global save data, where lost fragments are kept by slot
 * number.
 */
#include "RubblexTest.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/data/DataManager.h"
#include "game/marketing/CpiManager.h"
#include "game/runner/boss/VoxelBoss.h"
#include "game/voxel/DebrisHeap.h"
#include "game/voxel/rubblex/VoxelCollider.h"

using namespace engine;
using namespace Rubblex;
using testing::ElementsAre;

namespace {

class RubblexHits : public RubblexTest {
protected:
    /// Makes it the second Rubblex part of a boss that has a Cubrix part too, and gives its record, which comes after
    /// those of the three others.
    static List<int>& MakeBossPart(VoxelObject& part) {
        VoxelBoss& boss = CreateObject().Add<VoxelBoss>();
        // Records of the parts in the first list come before those of the second, so two there and
        // one ahead of this part give record 2 + 1 = 3. The returned reference holds only while
        // the record list is not resized.
        boss._dynamicVoxelObjs = {nullptr, nullptr};
        boss._BossVoxels = {nullptr, part};
        DataManager::Instance().VoxelObject.resize(4);
        return DataManager::Instance().VoxelObject[3].VoxelIndexes;
    }

    /// A ball that comes down on a cell at 10 units a second.
    static VoxelCollider& Drop(const VoxelObject& target, Vec3 cell) {
        SceneObject& ball = CreateObject().SetPosition(PlaceOf(target, cell) + Vec3(0, 1, 0));
        ball.Add<SphereCollider>().radius = 0.1f;
        RigidBody& body = ball.Add<RigidBody>();
        // Without gravity the speed is still 10 at the strike, about a tenth of a second after the
        // start, which keeps the strength predictable. The delayed Destroy clears the ball away
        // before it can strike much later.
        body.useGravity = false;
        body.velocity = {0, -10, 0};
        ball.Destroy(0.3f);
        return ball.Add<VoxelCollider>();
    }
};

TEST_F(RubblexHits, AHitRemovesItsBudgetOfTheNearestVoxelsWithinReach) {
    const struct {
        float strength, reach;
        int removed;
    } cases[] = {{0.35f, -1, 0}, {0.36f, -1, 10}, {5, -1, 11}, {5, 2, 3}};
    for (const auto& c : cases) {
        VoxelObject& row = AddBlock({20, 1, 1}, PassiveVoxelRemoval);
        // After Reset the budget of one voxel per unit of strength no longer holds: 0.36 removes
        // ten voxels and 0.35 none. At strength 5 the reach is the limit instead, and a reach of 2
        // from cell 0 covers cells 0, 1 and 2.
        row.Reset();
        row.destroyDestructionPercentage = true;
        RunFrames(3);
        row.AddDestruction(c.strength, PlaceOf(row, {}), axis::Up, c.reach);
        RunFrames(3);
        EXPECT_EQ(Cells(row), std::string(c.removed, '.') + std::string(20 - c.removed, '#'));
        EXPECT_FLOAT_EQ(row.destructionPercentage, 1 - float(20 - c.removed) / 20);
    }
}

TEST_F(RubblexHits, CubesShowWithTheOneNewMeshKeepTheirImpulseAndAreBounded) {
    VoxelObject& row = AddBlock({10, 1, 1}, ActiveVoxelRemoval);
    row.debug = true;
    row.destructionGS->collisionForce = 4;
    row.debris = CreateObject().Add<DebrisHeap>();
    row.debris->capacity = 3;
    row.particle = Template("Puff", [](SceneObject& root) { root.Add<ParticleSystem>(); });
    RunFrames(3);
    // Read before the hits, because the cubes and the puff have to show the colour of voxels that
    // are gone by then.
    const Color color = row.data.Blocks[0].color;

    Hit(row, 2);
    Hit(row, 2);
    // Stops at the first frame in which either the mesh or the cubes have changed. Both are then
    // checked in that same frame, so neither may show before the other.
    ASSERT_TRUE(RunUntil([&] { return MeshWidth(row) != 10 || !Pieces().empty(); }));
    EXPECT_EQ(MeshWidth(row), 6);
    // Two hits of 2 free four cubes, but the heap holds 3. The last one, from cell 3, must be
    // among those kept.
    ASSERT_EQ(Pieces().Count(), 3);
    EXPECT_THAT(Pieces().back()->Position(), IsNear(PlaceOf(row, {3, 0, 0})));
    EXPECT_THAT(Pieces().back()->velocity, IsNear({0, 4, 0}));
    EXPECT_EQ(Pieces().back()->Get<Renderer>()->GetColor(), color);
    EXPECT_EQ(FindFirst<ParticleSystem>()->settings.startColor, color);
    RunSeconds(1.1f);
    EXPECT_FALSE(FindFirst<ParticleSystem>());
    // One build on loading and one for both hits together.
    EXPECT_EQ(Log::Count("Finished Building Mesh"), 2);
}

TEST_F(RubblexHits, EachClumpCostsItsVoxelsAndOneMoreAndAResetTakesThemBack) {
    const struct {
        float strength;
        int clumps, size;
    } cases[] = {{1, 0, 0}, {5, 4, 2}, {7, 3, 4}};
    for (const bool delay : {false, true}) {
        for (const auto& c : cases) {
            VoxelObject& row = AddBlock({30, 1, 1}, FragmentationRemoval);
            row.relativeSize = true;
            row.delayRecalculation = delay;
            // Strength 5 makes a budget of 10: clumps of 2 cost 3 each, and the fourth is begun
            // with 1 left. Strength 7 makes 14: clumps of 4 cost 5 each, and the third is begun
            // with 4 left.
            row.destructionGS->collisionStrength = 2;
            RunFrames(3);
            Hit(row, c.strength);
            RunFrames(10);
            EXPECT_EQ(MeshWidth(row), 30 - c.clumps * c.size);
            EXPECT_EQ(Pieces().Count(), c.clumps);
            for (const auto& clump : Pieces())
                EXPECT_EQ(clump->GetInChildren<MeshRenderer>()->mesh->bounds.Size().x, c.size);
            row.ResetModel(true);
            RunFrames();
            EXPECT_TRUE(Pieces().empty());
            // The next round counts all loose bodies in the scene, so nothing of this row may
            // remain.
            row.Object().Destroy();
        }
    }
}

TEST_F(RubblexHits, TheNearestFragmentsFlyForThreeSecondsAndAResetPutsThemBackWhereverItStands) {
    // Slot 1 is empty, so cells 2 and 3 are slot 2, and the entries x and 99 are skipped.
    VoxelObject& row = AddCutRow("0,1;;2,3,x,99;4,5;6,7");
    const VoxelFragment& fragment = *row.FragmentsT()[2];
    // The fragments' middles lie at 0.5, 2.5, 4.5 and 6.5. From 2.9 the nearest two are 2.5 and
    // 4.5, so cells 2 to 5 go.
    Hit(row, 2, {2.9f, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Cells(row), "##....##");
    EXPECT_TRUE(fragment.Object().IsActive() && !fragment.Object().Parent());
    RunSeconds(3);
    EXPECT_TRUE(Pieces().empty());

    // The row is moved while the fragment is away, so putting it back must use the row's present
    // place and not the one it left. Cell 1 of the fragment is cell 3 of the row.
    row.Object().SetPosition({5, 6, 7}).SetAngles({10, 70, 30});
    row.ResetModel(true);
    EXPECT_THAT(fragment.Object().Child(0).ToWorld({1, 1, 1}), IsNear(PlaceOf(row, {3, 1, 1})));
    Hit(row, 1000);
    RunFrames(2);
    EXPECT_EQ(Pieces().Count(), 4);
}

TEST_F(RubblexHits, WithoutTheJobFragmentsGoUntilTheVoxelBudgetIsSpentAndStayUnsaved) {
    VoxelObject& row = AddCutRow("0,1;;2,3;4,5;6,7");
    const List<int>& saved = MakeBossPart(row);
    row.destructionPFS->useJobFragmentation = false;
    // The budget counts voxels here: cells 6 and 7 use two of the three, and the one left still
    // releases cells 4 and 5.
    Hit(row, 3, {7, 0, 0});
    // Longer than the three seconds after which released fragments vanish when the job is used;
    // here both pieces are still there.
    RunSeconds(3.5f);
    EXPECT_EQ(Cells(row), "####....");
    EXPECT_EQ(Pieces().Count(), 2);
    EXPECT_TRUE(saved.empty());
}

TEST_F(RubblexHits, HitsQueueForTheSearchForTenFramesAndOneWhoseSearchIsDisposedReleasesNothing) {
    VoxelObject& row = AddCutRow();
    int finished = 0;
    row.onDestruction->Join(&row, [&](Vec3, float) { ++finished; });
    Hit(row, 1);
    row.ForceJobDispose();
    RunFrames(4);
    EXPECT_EQ(Cells(row), "########");

    // The count starts again, so only the 14 hits below matter. Eleven of them finish and three
    // lapse, and together they cost the row one fragment of two cells.
    finished = 0;
    for (int i = 0; i < 14; ++i) Hit(row, 1);
    RunFrames(16);
    EXPECT_EQ(finished, 11);
    EXPECT_EQ(MeshWidth(row), 6);
}

TEST_F(RubblexHits, ABossPartSavesItsLostFragmentsExceptInMarketingMode) {
    VoxelObject& row = AddCutRow();
    const List<int>& saved = MakeBossPart(row);
    Hit(row, 2, {7, 0, 0});
    RunFrames(3);
    // Slots are saved in the order of loss, nearest first: 3 holds cells 6 and 7, and 2 holds
    // cells 4 and 5.
    EXPECT_THAT(saved, ElementsAre(3, 2));

    CpiManager::Instance().CpiModeActive = true;
    Hit(row, 1);
    RunFrames(3);
    EXPECT_EQ(Cells(row), "..##....");
    EXPECT_THAT(saved, ElementsAre(3, 2));
}

TEST_F(RubblexHits, ASaveWithTooFewRecordsReadsAsUntouchedAndMakesRoomForTheLoss) {
    VoxelObject& row = AddCutRow();
    // The returned reference is not kept, because the resize below would leave it dangling.
    MakeBossPart(row);
    List<VoxelChildndex>& records = DataManager::Instance().VoxelObject;
    records.resize(1);  // As an old save may have it, without a record for this part.
    // Dispose makes the row load again, and this time it looks up its record, which the save does
    // not have.
    row.Dispose();
    RunFrames(2);
    EXPECT_EQ(Cells(row), "########");

    Hit(row, 2, {7, 0, 0});
    RunFrames(3);
    ASSERT_EQ(records.Count(), 4);
    EXPECT_THAT(records[3].VoxelIndexes, ElementsAre(3, 2));
}

TEST_F(RubblexHits, ABossOfBothKindsHasNoMorePartsThanASaveHasRecords) {
    VoxelBoss& boss = CreateObject("Boss").Add<VoxelBoss>();
    const VoxelBoss::Parts cubrix(10);
    using Rubblexes = List<Ref<VoxelObject>>;
    // Both kinds share one set of records, so 10 of one leave room for BossPartCount - 10 of the
    // other, and one more is refused.
    boss.SetParts(cubrix, Rubblexes(DataManager::BossPartCount - 10));
    EXPECT_THROW(boss.SetParts(cubrix, Rubblexes(DataManager::BossPartCount - 9)), StartupError);
}

TEST_F(RubblexHits, TheReplayMakesTheSavedHolesQuietlyAndSkipsBadIndexes) {
    VoxelObject& row = AddCutRow("0,1;;2,3;4,5;6,7");
    // Only 4 and 3 make holes, which leaves cells 0 to 3. -1 and 99 are out of range, slot 1 is
    // empty and the second 3 is already gone.
    MakeBossPart(row) = {4, -1, 1, 99, 3, 3};
    row.Dispose();
    RunFrames(2);
    EXPECT_EQ(MeshWidth(row), 4);
    EXPECT_TRUE(Pieces().empty());

    Hit(row, 1, {7, 0, 0});
    RunFrames(3);
    EXPECT_EQ(Cells(row), "##......");
    row.Object().Destroy();
    // The last released fragment has left the row's object, so it does not go with it and needs
    // this time to be cleared away, even when inactive.
    RunSeconds(10.5f);
    EXPECT_FALSE(FindFirst<VoxelFragment>(Inactive::Include));
}

TEST_F(RubblexHits, ACollapseKeepsTheFirstBiggestPartAndShowsTheRestFalling) {
    const struct {
        float cutAt;
        const char* left;
        bool becomesBody;
    } cases[] = {{2, "...######", false}, {4, "####.....", true}};
    // A cut at 2 leaves parts of 2 and 6 cells, and the six stay. A cut at 4 leaves two parts of
    // 4, so the first one stays and, unlike the six, turns into a body.
    for (const auto& c : cases) {
        VoxelObject& row = AddBlock({9, 1, 1}, PassiveVoxelRemoval);
        row.collapse = row.physicsOnCollapse = true;
        row.collapsePhysicsLimit = 2;
        row.createCollider = false;
        RunFrames(3);
        Hit(row, 1, {c.cutAt, 0, 0});
        RunFrames(6);
        EXPECT_EQ(Cells(row), c.left);
        EXPECT_EQ(bool(row.meshFiler->Get<RigidBody>()), c.becomesBody);
        const Ref<SceneObject> fallen = FindObject("Block Fragment Collapsed");
        ASSERT_TRUE(fallen);
        EXPECT_EQ(fallen->GetInChildren<MeshRenderer>()->mesh->bounds.Size().x, c.cutAt);
        // The next round looks for the same name and must not find this one.
        fallen->Destroy();
    }
}

TEST_F(RubblexHits, TheFirstHitCanMakeItABodyWithOrWithoutACollider) {
    for (const bool hasCollider : {false, true}) {
        VoxelObject& row = AddBlock({9, 1, 1}, PassiveVoxelRemoval);
        row.createCollider = hasCollider;
        row.destructionGS->physicsOnCollision = true;
        RunFrames(3);
        Hit(row, 1);
        // The second hit comes before any frame has run, and there must still be only one body.
        Hit(row, 1);
        RunFrames(4);
        EXPECT_EQ(row.meshFiler->Object().GetAll<RigidBody>().Count(), 1);
        EXPECT_TRUE(!hasCollider || row.meshFiler->Get<MeshCollider>()->convex);
    }
}

TEST_F(RubblexHits, ABulletStrikesByItsSpeedAndNeedsNoEffectOrBodyOfItsOwn) {
    VoxelObject& row = AddBlock({9, 1, 1}, PassiveVoxelRemoval);
    RunFrames(3);
    // Speed 10 times 0.35 is a strength of 3.5, which removes three voxels. The second ball only
    // strikes what has a body, and the row has none.
    Drop(row, {}).collisionScale = 0.35f;
    Drop(row, {6, 0, 0}).onlyDetectRb = true;
    RunSeconds(0.4f);
    EXPECT_EQ(Cells(row), "...######");

    CpiManager::Instance().CpiModeActive = CpiManager::Instance().BulletsMoveForward = true;
    const Ref<VoxelCollider> bullet = Drop(row, {8, 0, 0});
    bullet->collisionScale = 2;
    RunSeconds(0.2f);
    EXPECT_EQ(Cells(row), "...####..");
    // It is gone after 0.2 seconds, earlier than the 0.3 that Drop gives it, so the strike itself
    // removed it.
    EXPECT_FALSE(bullet);
}

TEST_F(RubblexHits, OneThatStartsAsABodyFallsOnAnotherAndDamagesIt) {
    VoxelObject& floor = AddBlock({5, 5, 2}, PassiveVoxelRemoval);
    RunFrames(3);
    VoxelObject& brick = AddBlock(Int3(1), PassiveVoxelRemoval);
    brick.Object().SetPosition({2, 4, -2});
    brick.createCollider = false;  // A body has one all the same.
    brick.startWithPhysics = brick.addVoxelCollider = true;
    brick.collisionScale = 0.5f;
    brick.totalMass = 7;
    // Stops at the first loss. The speed of about 6.3 times 0.5 is a strength of 3.1, so three of
    // the 5 * 5 * 2 = 50 voxels go at once.
    ASSERT_TRUE(RunUntil([&] { return floor.data.GetVoxelCount() < 50; }));
    EXPECT_EQ(floor.data.GetVoxelCount(), 47);  // Two units of fall make a speed of just over 6.
    EXPECT_EQ(Cells(brick), "#");
    EXPECT_EQ(brick.meshFiler->Get<RigidBody>()->mass, 7);
}

}  // namespace
