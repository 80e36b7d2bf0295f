/*
 * Runs the grid, mesher, destructor, fragmenter and isolator code directly on small hand-made
 * grids, with no scene or frames in between. The helpers build a grid, list hit cells or run one
 * class from start to result, and the tests compare that result with numbers worked out by hand.
 * Cells are addressed by a flat index in which x runs fastest, then y, then z, and many
 * expectations rest on that order.
 */
#include <numeric>

#include "engine/render/meshes/Mesh.h"
#include "engine/storage/VoxFile.h"
#include "game/voxel/cubrix/jobs/Fragmenters.h"
#include "game/voxel/cubrix/jobs/Isolator.h"
#include "game/voxel/cubrix/jobs/Meshers.h"
#include "game/voxel/cubrix/jobs/VoxelDestructor.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Cubrix;
using namespace Cubrix::Jobs;
using testing::ElementsAre;

namespace {

using CubrixJobs = EngineTest;

// Visits the cells in flat order and asks isSolid about each position. Solid cells change colour
// after every seventh index, so 0 to 6 have colour 0 and 7 to 13 colour 1, which gives the meshers
// colour borders inside flat faces.
template <class IsSolid>
VoxelData GridOf(Int3 length, IsSolid isSolid) {
    std::vector<Voxel> voxels;
    voxels.reserve(length.x * length.y * length.z);
    for (int i = 0; i < length.x * length.y * length.z; ++i)
        voxels.push_back(isSolid(VoxelData::To3D(i, length)) ? Voxel{uint8_t(i / 7 % 2), 1} : Voxel{});
    return {voxels, {{1, 0, 0}, {0, 0, 1}}, length};
}

VoxelData Block(Int3 length) {
    return GridOf(length, [](Int3) { return true; });
}

// Cells that share a face differ in parity, so no solid cell touches another by a face. Each one
// therefore shows all six sides and is a group of its own.
VoxelData Checkerboard(Int3 length) {
    return GridOf(length, [](Int3 cell) { return (cell.x + cell.y + cell.z) % 2 == 0; });
}

std::vector<int> FirstCells(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// Starts the job and collects it at once, so the caller gets finished pieces. The hit is the first
// hitCells flat indexes, whether solid or not.
template <class Kind>
Fragments Cut(const VoxelData& grid, int hitCells, const FragmenterSettings& settings = {}) {
    Kind fragmenter;
    fragmenter.StartFragmenting(grid, FirstCells(hitCells), settings);
    return fragmenter.CreateFragments();
}

// Copies the labels into a vector of its own, because the isolator ends with this call.
std::vector<Label> LabelsOf(const VoxelData& grid, IsolationOrigin origin) {
    Isolator::CCL_Isolator isolator(origin, grid);
    isolator.Begin(grid);
    const auto labels = isolator.GetResults();
    return {labels.begin(), labels.end()};
}

// The size 2.9 is cut to 2, the alpha of 9 becomes 1, and the second blue voxel reuses palette
// entry 0.
TEST_F(CubrixJobs, AModelBecomesAGridWithItsColoursInFirstSeenOrder) {
    const Vec4 blue(0, 0, 255, 9), red(255, 0, 0, 9);
    const VoxelData grid(VoxModel{{2.9f, 2, 2}, {{{1, 0, 1}, blue}, {{0, 1, 0}, red}, {{0, 0, 0}, blue}}});
    EXPECT_EQ(grid.length, Int3(2));
    EXPECT_THAT(grid.palette, ElementsAre(Color{0, 0, 1, 1}, Color{1, 0, 0, 1}));
    // With a side of 2 the index is x + 2y + 4z, so 5 is cell (1, 0, 1) and 2 is cell (0, 1, 0).
    EXPECT_TRUE(grid.voxels[5].Equals({0, 1}) && grid.voxels[2].Equals({1, 1}));
    EXPECT_TRUE(grid.ActiveCountLarger(2));
    EXPECT_FALSE(grid.ActiveCountLarger(3));

    // Row 2 is one past the last. The log names the voxel by its place in the model's list, here
    // 0.
    EXPECT_THROW(VoxelData(VoxModel{{2, 2, 2}, {{{0, 2, 0}, red}}}), Fault);
    EXPECT_TRUE(Log::Contains("Voxel: 0, Array Position: 0/2/0"));
}

TEST_F(CubrixJobs, BothMeshersGiveTheSameMeshAndWidenItsIndexesAt65000Vertices) {
    Mesher::GreedyMesher one(0.5f);
    Mesher::TripleGreedyMesher three(0.5f);
    // A lone voxel has 24 vertices, so these have 64,992 and 65,016: both would still fit 16 bits.
    for (const auto& [length, wide] : {std::pair(Int3(4, 2, 677), false), std::pair(Int3(6, 21, 43), true)}) {
        // Both meshers serve both grids, so the second round also shows that nothing of the first
        // grid stays behind.
        one.Prepare(Checkerboard(length));
        three.Prepare(Checkerboard(length));
        three.StartBuildMesh();
        const MeshPtr a = one.CreateMeshInstantly(), b = three.CompleteMeshBuilding();
        EXPECT_TRUE(a->positions == b->positions && a->indexes == b->indexes && a->colors == b->colors);
        EXPECT_EQ(a->wideIndexes, wide) << a->VertexCount();
        // Cells are centred on whole coordinates, so the far face lies half a cell past the last
        // centre: 677 cells end at 676.5, or 338.25 at a voxel size of 0.5.
        EXPECT_EQ(a->bounds.max, (Vec3(length) - 0.5f) * 0.5f);
    }
    one.Prepare({});
    EXPECT_EQ(one.CreateMeshInstantly(), nullptr);
}

TEST_F(CubrixJobs, EachVoxelBecomesEmptyOrOneMoreThanItsColourWhateverTheCountAndItsOtherBytes) {
    // Solid by any nonzero byte, the last colour of all, colours left in empty voxels and normals that are not 0, in
    // counts that end at every place within the voxels taken together.
    const std::vector<Voxel> kinds = {{0, 1}, {255, 1}, {7, 0}, {255, 0, 9}, {3, 2, 5}, {0, 255}, {128, 1, 255}};
    for (int count = 0; count <= 40; ++count) {
        std::vector<Voxel> voxels;
        std::vector<voxel::CellGrid::Cell> expected;
        for (int i = 0; i < count; ++i) {
            // 5 and 7 share no factor, so any seven voxels in a row take all seven kinds, and
            // count shifts which kind comes first.
            const Voxel voxel = kinds[size_t(i * 5 + count) % kinds.size()];
            voxels.push_back(voxel);
            // Colour 255 becomes 256, which no longer fits a byte.
            expected.push_back(voxel.active ? uint16_t(voxel.color + 1) : voxel::CellGrid::Empty);
        }
        // The largest proper result is 256, so a cell still at 999 was never written.
        std::vector<voxel::CellGrid::Cell> cells(voxels.size(), 999);
        Mesher::ToCells(voxels, cells);
        EXPECT_EQ(cells, expected) << count;
    }
}

TEST_F(CubrixJobs, AMeshLetGoLendsItsMemoryToTheNextWhichComesOutAsIfNew) {
    const auto meshOf = [](const VoxelData& grid) {
        Mesher::GreedyMesher fresh(0.5f);
        fresh.Prepare(grid);
        return fresh.CreateMeshInstantly();
    };
    auto mesher = std::make_unique<Mesher::GreedyMesher>(0.5f);
    mesher->Prepare(Checkerboard(Int3(6)));
    MeshPtr large = mesher->CreateMeshInstantly();
    // Kept for comparison alone; it is not read through once the mesh is gone.
    const Vec3* const largeMemory = large->positions.data();
    // Built while the large mesh is still held, so it can't take that mesh's memory.
    mesher->Prepare(Block(Int3(2, 3, 4)));
    MeshPtr shown = mesher->CreateMeshInstantly();
    large.reset();

    // Smaller than the one whose memory it has, and a block where that was a checkerboard.
    mesher->Prepare(Block(Int3(3)));
    const MeshPtr small = mesher->CreateMeshInstantly();
    const MeshPtr expected = meshOf(Block(Int3(3)));
    EXPECT_EQ(small->positions.data(), largeMemory);
    EXPECT_TRUE(small->positions == expected->positions && small->normals == expected->normals &&
                small->colors == expected->colors && small->indexes == expected->indexes);
    EXPECT_EQ(small->bounds.min, expected->bounds.min);
    EXPECT_EQ(small->bounds.max, expected->bounds.max);
    EXPECT_FALSE(small->wideIndexes);

    // A mesh may outlive its mesher.
    mesher.reset();
    shown.reset();
}

// A radius of 1 reaches the centre and its six neighbours, 7 cells, or 4 at a corner of the grid.
// A line without length acts as a sphere. The line from x = 6 to 2 has five slices of 5 cells and
// one more cell beyond each end, 27 in all.
TEST_F(CubrixJobs, ShapesHitTheCellsInsideThemInRisingOrder) {
    using enum DestructionType;
    const std::pair<DestructionData, size_t> cases[] = {
        {{Sphere, Vec3(4), {}, 1}, 7},
        {{Cube, Vec3(4), {}, 1}, 27},
        {{Line, Vec3(4), Vec3(4), 1}, 7},
        {{Line, {6, 4, 4}, {2, 4, 4}, 1}, 5 * 5 + 2},
        {{Sphere, Vec3(0), {}, 1}, 4},
        {{Sphere, Vec3(-50), {}, 3}, 0},
        {{Sphere, Vec3(4), {}, 1e30f}, 9 * 10 * 11},
        {{Cube, Vec3(std::nanf("")), {}, 3}, 0},
    };
    // One destructor takes all the shapes, so a count would also show cells left over from the
    // shape before.
    Destruction::VoxelDestructor destructor({9, 10, 11});
    for (const auto& [shape, count] : cases) {
        destructor.Prepare(shape);
        EXPECT_EQ(destructor.GetData().size(), count);
        EXPECT_TRUE(std::ranges::is_sorted(destructor.GetData()));
    }
}

// The first 13 cells are x = 0 to 12 of the bottom row. Solid among them are 3 to 12 without 5, so
// the box is 10 long and holds 9 voxels. The first 3 cells are empty and give no piece.
TEST_F(CubrixJobs, ASingleFragmentIsTheBoxAroundTheSolidCellsOfTheHit) {
    const VoxelData grid = GridOf({20, 2, 2}, [](Int3 cell) { return cell.x >= 3 && cell.x != 5; });
    const Fragments cut = Cut<Fragmenter::SingleFragmenter>(grid, 13);
    EXPECT_THAT(cut.positions, ElementsAre(Vec3(3, 0, 0)));
    EXPECT_EQ(cut.pieces.at(0).length, Int3(10, 1, 1));
    EXPECT_EQ(cut.pieces.at(0).GetActiveVoxelCount(), 9);
    EXPECT_TRUE(Cut<Fragmenter::SingleFragmenter>(grid, 3).positions.empty());
}

TEST_F(CubrixJobs, FragmentersMakeAsManyPiecesAsTheirCoverSays) {
    using namespace Fragmenter;
    const VoxelData row = Block({40, 1, 1});
    EXPECT_EQ(Cut<SphereFragmenter>(row, 30, SphereFragmenterData{}).pieces.size(), 2u);
    EXPECT_EQ(Cut<SphereFragmenter>(row, 14, SphereFragmenterData{}).pieces.size(), 0u);
    EXPECT_EQ(Cut<VoxelFragmenter>(row, 5, VoxelFragmenterData{}).positions.size(), 2u);
    // With rounding to the nearest, 2 of 5 and 4 of 7 fit only a cover of one half with ties going
    // to the even number: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Cut<VoxelFragmenter>(row, 7, VoxelFragmenterData{}).positions.size(), 4u);
    EXPECT_EQ(Cut<VoxelFragmenter>(row, 7, VoxelFragmenterData{std::nanf("")}).positions.size(), 7u);
    EXPECT_THROW(Cut<SphereFragmenter>(row, 30, VoxelFragmenterData{}), Fault);

    // Given pieces enough, every hit voxel is in exactly one.
    int voxels = 0;
    for (const VoxelData& piece : Cut<SphereFragmenter>(Block(Int3(8)), 300, SphereFragmenterData{5, 10, 99}).pieces)
        voxels += piece.GetActiveVoxelCount();
    EXPECT_EQ(voxels, 300);
}

TEST_F(CubrixJobs, FragmentersDrawFromTheirSeed) {
    // Filling in the job by hand and calling Execute on this thread lets the test fix the seed.
    Fragmenter::SphereFragmenterJob spheres;
    spheres.grid = Block(Int3(8));
    spheres.removedVoxels = FirstCells(512);
    spheres.Execute();  // A seed of 0 picks the first cell and the least radius for ever.
    EXPECT_EQ(spheres.output.positions.at(1), Vec3(3, 0, 0));
    EXPECT_EQ(spheres.output.pieces.at(0).length, Int3(6, 6, 4));
    EXPECT_EQ(spheres.output.pieces.at(0).GetActiveVoxelCount(), 17);

    Fragmenter::VoxelFragmenterJob singles;
    singles.grid = Block({100, 1, 1});
    singles.removedVoxels = FirstCells(100);
    singles.cover = 0.04f;
    singles.seed = 1;  // 270369, 67634689, 2647435461, 307599695, out of 2 to the 32nd.
    singles.Execute();
    // A draw divided by 2 to the 32nd, times the number of cells left, rounded down, is a place
    // among those cells in order. The second draw, 0.0157 * 99, gives place 1, which is cell 2
    // once 0 is gone. Then 0.6164 * 98 gives place 60, cell 62, and 0.0716 * 97 gives place 6,
    // cell 8.
    EXPECT_THAT(singles.output.positions, ElementsAre(Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(62, 0, 0), Vec3(8, 0, 0)));
}

TEST_F(CubrixJobs, OnlyGroupsThatTouchTheChosenSideAreKept) {
    // Seen along z, from the bottom row up: the arch's legs meet only late in the pass.
    const std::string rows =
        "#.#.."
        "#.#.#"
        "###.."
        "...#.";
    const VoxelData grid = GridOf({5, 4, 1}, [&](Int3 cell) { return rows[cell.x + 5 * cell.y] == '#'; });
    const std::pair<IsolationOrigin, std::array<int, 3>> cases[] = {
        {IsolationOrigin::YNeg, {1, 2, 3}}, {IsolationOrigin::XNeg, {1, 2, 3}}, {IsolationOrigin::XPos, {2, 1, 3}},
        {IsolationOrigin::YPos, {2, 3, 1}}, {IsolationOrigin::ZPos, {1, 1, 1}}, {IsolationOrigin::None, {1, 2, 3}},
    };
    for (const auto& [origin, groups] : cases) {
        const std::vector<Label> labels = LabelsOf(grid, origin);
        // Cells 0 and 2 are the feet of the arch and must share a label. Cell 9 stands alone at
        // the right edge, and cell 18 meets the arch only at a corner, which doesn't join them.
        // Cell 1 is empty and stays 0.
        EXPECT_THAT((std::array{labels[0], labels[2], labels[9], labels[18], labels[1]}),
                    ElementsAre(groups[0], groups[0], groups[1], groups[2], 0))
            << int(origin);
    }

    Isolator::IsolationProcessor processor(grid);
    // With the right side chosen cell 9 is kept, so the islands are the arch, 2 + 2 + 3 voxels in
    // a 3 by 3 box, and the single cell at (3, 3).
    processor.ProcessIsolationData(LabelsOf(grid, IsolationOrigin::XPos));
    const Fragments islands = processor.CreateFragments();
    EXPECT_THAT(islands.positions, ElementsAre(Vec3(0, 0, 0), Vec3(3, 3, 0)));
    EXPECT_EQ(islands.pieces.at(0).length, Int3(3, 3, 1));
    EXPECT_EQ(islands.pieces.at(0).GetActiveVoxelCount(), 7);
}

// Half of 52 cubed is 70,304 lone voxels. The bottom layer keeps 1,352, which leaves 68,952
// islands, more than 16 bits can number. The first pass labels what it can and reports more; once
// those are cleared from the grid, the second pass finishes the rest.
TEST_F(CubrixJobs, MoreIslandsThanLabelsAreNeitherMergedNorKept) {
    VoxelData grid = Checkerboard(Int3(52));
    Isolator::CCL_Isolator isolator(IsolationOrigin::YNeg, grid);
    for (const bool more : {true, false}) {
        isolator.Begin(grid);
        std::vector<int> cellsOfLabel(1 << 16);
        for (Label label : isolator.GetResults()) ++cellsOfLabel[label];
        EXPECT_EQ(cellsOfLabel[IVoxIsolation::Kept], 52 * 52 / 2);
        EXPECT_EQ(*std::max_element(cellsOfLabel.begin() + IVoxIsolation::FirstIsland, cellsOfLabel.end()), 1);
        EXPECT_EQ(isolator.HasMoreIslands(), more);
        Simple::VoxelOverride(grid.voxels, isolator.GetResults());
    }
    EXPECT_EQ(grid.GetActiveVoxelCount(), 52 * 52 / 2);
}

}  // namespace
