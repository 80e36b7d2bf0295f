#include "game/voxel/meshing/FaceSearch.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "instruments/PlainMesher.h"

using namespace engine;
using namespace voxel;

namespace {

const Color Palette[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

Mesh MeshOf(const CellGrid& grid, float cellSize = 1) {
    FaceSearch search;
    search.Load(grid);
    std::vector<Quad> quads;
    search.SearchAll(quads);
    Mesh mesh;
    WriteQuads(quads, Palette, cellSize, mesh);
    return mesh;
}

/// Overlapping boxes, which make for long runs, under a sprinkling of single cells.
CellGrid RandomGrid(Generator& random, Int3 size, float noise) {
    CellGrid grid{size, std::vector<CellGrid::Cell>(size_t(size.x * size.y * size.z), 1)};
    const auto anyCell = [&] {
        return Int3(random.Range(0, size.x), random.Range(0, size.y), random.Range(0, size.z));
    };
    for (int boxes = random.Range(0, 8); boxes > 0; --boxes) {
        const Int3 a = anyCell(), b = anyCell(), low = glm::min(a, b), high = glm::max(a, b);
        const auto cell = CellGrid::Cell(random.Range(0, 4));
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y) std::fill_n(&grid.At({low.x, y, z}), high.x - low.x + 1, cell);
    }
    for (CellGrid::Cell& cell : grid.cells) {
        if (random.Value() < noise) cell = CellGrid::Cell(random.Range(0, 4));
    }
    return grid;
}

TEST(FaceSearch, OneVoxelIsSixQuadsWoundOutwards) {
    const Mesh mesh = MeshOf({{1, 1, 1}, {2}}, 2);
    ASSERT_EQ(mesh.VertexCount(), 24);
    EXPECT_THAT(std::vector(mesh.indexes.begin(), mesh.indexes.begin() + 12),
                testing::ElementsAre(0, 1, 3, 3, 2, 0, 4, 7, 5, 7, 4, 6));
    EXPECT_THAT(std::vector(mesh.positions.begin(), mesh.positions.begin() + 4),
                testing::ElementsAre(Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(-1, 1, 1)));
    EXPECT_THAT(mesh.colors, testing::Each(Palette[1]));

    Mesh fromWinding = mesh;
    fromWinding.RecalculateNormals();
    EXPECT_EQ(fromWinding.normals, mesh.normals);
}

TEST(FaceSearch, MergesOnlyEqualColoursAndMeshesNothingOfNothing) {
    EXPECT_EQ(MeshOf({{2, 1, 1}, {1, 1}}).VertexCount(), 6 * 4);
    EXPECT_EQ(MeshOf({{2, 1, 1}, {1, 2}}).VertexCount(), 10 * 4);
    EXPECT_EQ(MeshOf({{2, 1, 1}, {0, 0}}).VertexCount(), 0);
    EXPECT_EQ(MeshOf({{0, 5, 70}, {}}).VertexCount(), 0);
}

TEST(FaceSearch, GivesExactlyWhatThePlainMesherGivesOnRandomGrids) {
    Generator random(7);
    FaceSearch search;
    Mesh fast, plain;
    for (int round = 0; round < 300; ++round) {
        // Sides at and around the ends of a word, on one axis or two.
        constexpr int LongSides[] = {1, 31, 63, 64, 65, 128, 129, 200};
        Int3 size(random.Range(1, 7), random.Range(1, 7), random.Range(1, 7));
        for (int i = 0; i < 2; ++i) size[random.Range(0, 3)] = LongSides[random.Range(0, 8)];
        const CellGrid grid = RandomGrid(random, size, round % 10 == 0 ? 0.6f : float(round % 3) * 0.004f);

        search.Load(grid);
        std::vector<Quad> quads;
        search.SearchAxis(0, quads);
        for (int plane = 0; plane <= size.y; ++plane) search.SearchPlane(1, plane, quads);
        search.SearchAxis(2, quads);
        WriteQuads(quads, Palette, 0.3f, fast);
        instruments::MeshPlainly(grid, Palette, 0.3f, plain);

        ASSERT_TRUE(fast.positions == plain.positions && fast.indexes == plain.indexes &&
                    fast.normals == plain.normals && fast.colors == plain.colors)
            << "round " << round << ", size " << size.x << " x " << size.y << " x " << size.z;
    }
}

}  // namespace
