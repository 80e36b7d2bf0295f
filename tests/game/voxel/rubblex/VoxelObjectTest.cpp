/*
 * Drives VoxelObject through loading, meshing, hits, resets and removal on a running engine. A
 * test adds a block, changes its fields before the first frame that should see them, runs a few
 * frames and then looks at the mesh, the cells, the pieces or the log. Builds and hits spread over
 * frames, so the frame counts matter: too few and a check would look at unfinished work.
 */
#include "RubblexTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace Rubblex;

namespace {

class RubblexObject : public RubblexTest {};

TEST_F(RubblexObject, EachFurtherModelGetsAnObjectThatSharesSettingsAndEvents) {
    VoxelObject& first = AddBlock({}, PassiveVoxelRemoval);
    first.path = Write("three.vox", VoxBytes({{2, 1, 1}, {3, 1, 1}, {4, 1, 1}}));
    first.objectScale = 0.5f;
    // Copied before any frame has run, so before the further models get their objects. The copy
    // has settings of its own: it still reads 1 at the end, when the first object's strength is 3.
    const Ref<VoxelObject> copy = first.Object().SetActive(false).Copy().Get<VoxelObject>();
    first.Object().SetActive(true);
    RunFrames(3);

    VoxelObject& third = *FindObject("Block 3")->Get<VoxelObject>();
    EXPECT_EQ(third.meshFiler->Object().Name(), "VoxelModel 2");
    // Four cells at a scale of 0.5 are 2 wide.
    EXPECT_FLOAT_EQ(third.meshFiler->WorldBounds().Size().x, 2);

    int hits = 0;
    first.onDestruction->Join(&first, [&](Vec3, float) { ++hits; });
    // Set on the first object but felt by the third: a hit of 1 there empties three of the four
    // cells.
    first.destructionGS->collisionStrength = 3;
    Hit(third, 1);
    RunFrames(3);
    EXPECT_EQ(Cells(third), "...#");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(copy->destructionGS->collisionStrength, 1);
}

TEST_F(RubblexObject, WhatCannotBeLoadedBuildsNothingAndTakesNoHits) {
    // In order: no such file, a file cut off after 50 bytes, a model index below zero, an index
    // past the only model, and a voxel at y = 2 in a model whose cells run from 0 to 1.
    const std::function<void(VoxelObject&)> cases[] = {
        [](VoxelObject& o) { o.path = "nowhere.vox"; },
        [this](VoxelObject& o) { o.path = Write("cut.vox", VoxBytes({Int3(2)}).substr(0, 50)); },
        [](VoxelObject& o) { o.buildEntire = false, o.buildModel = -1; },
        [](VoxelObject& o) { o.buildEntire = false, o.buildModel = 1; },
        [](VoxelObject& o) {
            o.notBuildOnStart = true, o.BuildModel({Vec3(2), {{Vec3(0, 2, 0)}}}, 0);
        },
    };
    for (const auto& spoil : cases) {
        VoxelObject& block = AddBlock(Int3(2), PassiveVoxelRemoval);
        spoil(block);
        RunFrames(2);
        block.AddDestruction(5, {}, {});
        block.ResetModel(true);
        EXPECT_EQ(block.Object().ChildCount(), 0);
    }
    EXPECT_TRUE(Log::Contains("File with path nowhere.vox not found!"));
}

TEST_F(RubblexObject, ThePivotPutsItsPointOfTheUprightMeshAtTheOrigin) {
    using enum VoxelObject::PivotType;
    // The block of 2 by 4 by 6 stands 2 wide, 6 high and 4 deep, as the file's third axis becomes
    // the height. Depth runs towards negative z, so with Min the center is half the size, (1, 3,
    // -2).
    for (const auto& [pivot, center] :
         {std::pair(Standard, Vec3(0, 3, -1)), {Center, Vec3(0)}, {Min, Vec3(1, 3, -2)}}) {
        VoxelObject& block = AddBlock({2, 4, 6}, PassiveVoxelRemoval);
        block.pivotType = pivot;
        block.loadingTime = 0;
        RunFrames();
        EXPECT_THAT(block.meshFiler->WorldBounds().Center(), IsNear(center));
    }
}

TEST_F(RubblexObject, OfOverlappingBuildsOnlyTheNewestIsShown) {
    VoxelObject& row = AddBlock({8, 1, 1}, PassiveVoxelRemoval);
    RunFrames(3);
    row.data.Take(0);
    row.Run(row.CreateVoxelMesh(row.meshFiler, false));
    row.data.Take(1);
    // The second build has no loading time to spread over, so it can overtake the first. The first
    // one's mesh would be 7 wide, the second's is 6.
    row.loadingTime = 0;
    row.Run(row.CreateVoxelMesh(row.meshFiler, false));
    RunFrames(3);
    EXPECT_EQ(MeshWidth(row), 6);
    EXPECT_EQ(row.meshFiler->Get<MeshCollider>()->mesh, row.meshFiler->mesh);
}

TEST_F(RubblexObject, AFailedBuildKeepsTheOldMesh) {
    VoxelObject& block = AddBlock({256, 256, 1}, PassiveVoxelRemoval);
    RunFrames(3);
    const MeshPtr before = block.meshFiler->mesh;
    // Gives each of the 65,536 voxels a different number as its color. The same block with its
    // first colors was built without trouble.
    for (uint32_t i = 0; Voxel & voxel : block.data.Blocks) voxel.color = Color::Hex(i++);
    block.Run(block.CreateVoxelMesh(block.meshFiler, false));
    RunFrames(3);
    EXPECT_TRUE(Log::Contains("ERROR BUILDING MESH!"));
    EXPECT_EQ(block.meshFiler->mesh, before);
}

TEST_F(RubblexObject, UsedUpItGoesOrWaitsForAResetAndItsLastPiecesStillShow) {
    for (const bool goes : {false, true}) {
        const Ref<VoxelObject> row = AddBlock({3, 1, 1}, ActiveVoxelRemoval);
        row->destroyWhenFullyDestroyed = goes;
        int ends = 0;
        row->onFullyDestructed->Join(&*row, [&] { ++ends; });
        RunFrames(3);
        Hit(*row, 9);
        RunFrames(4);
        EXPECT_EQ(ends, 1);
        // Pieces add up over both rounds: 3 from the first row, then 3 more from the second.
        EXPECT_EQ(Pieces().Count(), goes ? 6 : 3);
        // Must stop the test on a mismatch, since the lines below dereference the row. The Ref
        // turns null once its object is destroyed.
        ASSERT_EQ(!row, goes);
        if (goes) continue;

        EXPECT_FALSE(row->destructible || row->meshFiler->mesh || row->meshFiler->Get<MeshCollider>()->mesh);
        row->ResetModel(false);
        RunFrames(2);
        EXPECT_TRUE(row->destructible);
        EXPECT_EQ(MeshWidth(*row), 3);
    }
}

TEST_F(RubblexObject, SwitchedOffInTheMiddleOfAHitItCatchesUpAndTakesMore) {
    VoxelObject& row = AddBlock({8, 1, 1}, PassiveVoxelRemoval);
    RunFrames(3);
    Hit(row, 2);
    // No frame runs between the hit and the switch, so the hit is still unfinished when the object
    // goes off.
    row.Object().SetActive(false).SetActive(true);
    RunFrames(3);
    EXPECT_EQ(MeshWidth(row), 6);
    Hit(row, 2);
    RunFrames(4);
    EXPECT_EQ(MeshWidth(row), 4);
}

TEST_F(RubblexObject, AWebBuildFetchesItsModelAndFragmentsAndCopesWithoutThem) {
    LoopbackServer server([](const std::string& target) -> LoopbackServer::Reply {
        if (target == "/cut.vox" || target == "/uncut.vox") return {VoxBytes({{8, 1, 1}})};
        // Two groups parted by a semicolon make two fragments, of three and five voxels. The uncut
        // model gets a 404 here and is still expected to end up with four.
        return target == "/cut_0.txt" ? LoopbackServer::Reply{"0,1,2;3,4,5,6,7"} : LoopbackServer::Reply{"", 404};
    });
    for (const auto& [path, fragments] : {std::pair("cut.vox", 2), {"uncut.vox", 4}, {"lost.vox", 0}}) {
        VoxelObject& row = AddBlock({}, PreCalculatedFragments);
        row.webLocation = server.Address();
        row.path = path;
        RunFrames(8);
        EXPECT_EQ(row.FragmentsT().Count(), fragments) << path;
        EXPECT_EQ(row.meshFiler && row.meshFiler->mesh, fragments > 0) << path;
    }
    EXPECT_TRUE(Log::Contains("Vox file not found!"));
}

// With the workers running free, as in the game. It shows most under a thread sanitizer.
TEST_F(RubblexObject, JobsAreSafelyCutShortByAResetADestructionOrQuitting) {
    // Takes effect with the Relaunch below, which starts an engine from these options; the one
    // already running keeps its old ones.
    options.lockstep = false;
    for (int round = 0; round < 16; ++round) {
        Relaunch();
        List<Ref<VoxelObject>> blocks;
        for (int i = 0; i < 4; ++i) {
            VoxelObject& block = *blocks.emplace_back(AddBlock({70, 3, 3}, VoxelObject::DestructionType(i)));
            // Shifts by one each round, so that each destruction type meets each of the three
            // generation types.
            block.generationType = VoxelObject::GenerationType((i + round) % 3);
            block.scheduleParallel = block.collapse = true;
            block.destructionPFS->fragSphereRadiusMax = 9;
            block.loadingTime = round % 3 * 2;
        }
        RunFrames();
        for (int frame = 0; frame < 8 + round; ++frame) {
            for (const Ref<VoxelObject>& block : blocks) {
                // Hits fall on frames 0, 7, 14 and 21, as far as the round lasts. A block may be
                // destroyed in any frame, so its Ref is tested before each use.
                if (block && frame % 7 == 0) Hit(*block, 25, {Random::Range(5, 65), 1, 1});
                if (block && Random::Range(0, 12) == 0) block->ResetModel(true);
                if (block && Random::Range(0, 30) == 0) block->Object().Destroy();
            }
            RunFrames();
        }
        // Odd rounds quit first, perhaps with jobs under way; even rounds leave the engine to be
        // torn down without it.
        if (round % 2) runtime->Quit();
    }
}

}  // namespace
