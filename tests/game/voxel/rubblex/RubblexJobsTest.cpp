/*
 * Checks the builders and searches behind voxel objects on grids small enough to work out by hand.
 * The mesh builders are the exception: they are held to the plain mesher's output on random grids,
 * with and without shared work.
 */
#include "engine/core/Random.h"
#include "game/voxel/rubblex/data/FragmentFile.h"
#include "game/voxel/rubblex/jobs/CollapseBuilder.h"
#include "game/voxel/rubblex/jobs/FragmentBuilder.h"
#include "game/voxel/rubblex/jobs/MeshBuilders.h"
#include "instruments/PlainMesher.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Rubblex;
using testing::ElementsAre;

namespace {

using RubblexJobs = EngineTest;

const Voxel Solid(Vec4(255), true);

/// The cells are '#' or '.', in index order.
VoxelData Grid(Int3 size, std::string_view cells) {
    VoxelData data(size);
    // The text may not be longer than the grid has cells. x runs fastest, so in a 5 wide grid
    // character 5 is the first cell of the second row.
    for (size_t i = 0; i < cells.size(); ++i) data.Blocks[i] = cells[i] == '#' ? Solid : Voxel();
    return data;
}

// The pack is passed on as it is, so one helper serves builders that take only the data and those
// that also take a flag.
template <class Builder>
MeshPtr Build(const VoxelData& data, auto... parallel) {
    Builder builder;
    builder.StartMeshDrawing(data, parallel...);
    return builder.GetVoxelObject().mesh;
}

TEST_F(RubblexJobs, EveryBuilderGivesThePlainMeshersMeshHoweverItsWorkIsShared) {
    const std::vector<Color> palette{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Generator random(7);
    // The last has planes for three batches, and more vertices than 16 bits can count.
    for (const Int3& size : {Int3(1), Int3(3), Int3(5, 1, 9), Int3(70, 66, 5)}) {
        VoxelData data(size);
        voxel::CellGrid grid{size};
        for (Voxel& block : data.Blocks) {
            // Draws from -3 to 2, so about half of the cells are empty. The single cell draws from
            // 0 up, as it would otherwise often leave no mesh to look at.
            const int color = random.Range(size == Int3(1) ? 0 : -3, 3);
            if (color >= 0) block = {palette[color].ToVec4() * 255.0f, true};
            // The same cell is stored twice: as a colour in the voxel data and as palette index
            // plus 1 in the plain grid, where -3 to -1 become 0.
            grid.cells.push_back(uint16_t(std::max(color + 1, 0)));
        }
        Mesh expected;
        instruments::MeshPlainly(grid, palette, 1, expected);

        for (const MeshPtr& mesh :
             {Build<MeshBuilderSafe>(data), Build<MeshBuilder>(data, false), Build<MeshBuilder>(data, true),
              Build<MeshBuilderParallel>(data, false), Build<MeshBuilderParallel>(data, true),
              VoxelMeshBuilder::BuildNow(data, {}).mesh}) {
            EXPECT_TRUE(mesh->positions == expected.positions && mesh->colors == expected.colors) << size.x;
            EXPECT_TRUE(mesh->indexes == expected.indexes) << size.x;
            // Vertex 5 is the second corner of the second quad, so this needs at least two quads.
            EXPECT_EQ(mesh->uvs[5], Vec2(0, 1));
            EXPECT_EQ(mesh->wideIndexes, size.x == 70);
        }
    }
}

TEST_F(RubblexJobs, TheNearestVoxelIsTheFirstOfEqualsWithinReach) {
    const VoxelData row = Grid({5, 1, 1}, "#...#");
    // Solid cells lie at 0 and 4. From 2 both are exactly 2 away, so the reach is inclusive and
    // the lower index wins; from 2.1 cell 4 is nearer. At -32 nothing is found although a reach of
    // 100 would cover it.
    const struct {
        float x, reach;
        int nearest;
    } cases[] = {{2, 2, 0},      {2.1f, 2, 4}, {2, 1.9f, -1},        {-31, 100, 0},
                 {-32, 100, -1}, {0, -1, -1},  {1e30f, Infinity, -1}};
    for (const auto& c : cases) EXPECT_EQ(row.GetNearestVoxel({c.x, 0, 0}, c.reach), c.nearest) << c.x;
}

TEST_F(RubblexJobs, ANeighbourIsFoundFromAnyStartAndNeverAcrossTheEdge) {
    // The search starts at a random neighbour, so it is repeated. Cell 1 touches 0 and 3; cell 2
    // follows it in index but lies at the other end of the next row, so it is no neighbour.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Grid({2, 2, 1}, ".###").GetRandomNeighboar(1), 3);
        EXPECT_EQ(Grid({2, 2, 1}, ".##.").GetRandomNeighboar(1), VoxelData::None);
    }
}

TEST_F(RubblexJobs, AFragmentFileKeepsItsSlotsAndDropsWhatIsNoCell) {
    EXPECT_EQ(FragmentFile::PathOf("parts.vox", 1), "parts_1.txt");
    // Empty slots stay in the list because later fragments are known by their slot number. With 8
    // cells the valid indexes are 0 to 7, so 8 is dropped along with the text, the negative and
    // the oversized number.
    EXPECT_EQ(FragmentFile::Parse("1,2;; ;x,3,-1,8,99999999999;7\n", 8), (FragmentList{{1, 2}, {}, {}, {3}, {7}}));
}

TEST_F(RubblexJobs, CuttingTakesBallsRoundEachSeedAndGivesUpOnCrumbs) {
    Generator random;
    // A ball goes by distance and not by connection: from cell 3, cell 5 is 2 away and joins it
    // across the gap, while cell 6 is 3 away and is left for the next.
    EXPECT_EQ(CutFragments(Grid({7, 1, 1}, "####.##"), 2, 2, random), (FragmentList{{0, 1, 2}, {3, 5}, {6}}));
    EXPECT_EQ(CutFragments(Grid({3, 1, 1}, "###"), 0, 0, random), std::nullopt);
    EXPECT_EQ(GetNext(Grid({2, 2, 1}, ".##.")), 2);
}

TEST_F(RubblexJobs, TheSearchListsFragmentsNearestFirstAndPassesOverEmptySlots) {
    // The distances are 5, 1, 3 and 1, and the last slot is empty. Slots 1 and 3 tie and keep
    // their order, and a limit above the number of places simply gives them all.
    const std::vector<std::optional<Vec3>> places{Vec3(5, 0, 0), Vec3(0, 1, 0), Vec3(3, 0, 0), Vec3(-1, 0, 0), {}};
    EXPECT_THAT(FragmentBuilder(places, 3, {}).GetFragments(), ElementsAre(1, 3, 2));
    EXPECT_THAT(FragmentBuilder(places, std::numeric_limits<int>::max(), {}).GetFragments(), ElementsAre(1, 3, 2, 0));
}

TEST_F(RubblexJobs, CollapseGroupsCellsThatShareAFaceEvenWhenTheyMeetLate) {
    const VoxelData data = Grid({5, 3, 1},
                                "#.#.#"
                                "###.."
                                "...#.");
    // Cells 0 and 2 look separate in the first row and join only through 5, 6 and 7. Cell 13
    // touches 7 at an edge alone, so it stays on its own.
    EXPECT_EQ(CollapseBuilder(data.GetVoxels(), data.Size).GetResult(), (FragmentList{{0, 2, 5, 6, 7}, {4}, {13}}));
}

}  // namespace
