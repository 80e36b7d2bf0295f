/*
 * Checks the meshes that FaceSearch yields against two independent answers. On 300 random grids
 * the vertex and index arrays must equal those of the plain mesher element for element, so the
 * order of quads and corners counts. On shaped grids both meshes are broken down into single cell
 * sides and compared with the set read straight from the cells, which does not depend on how sides
 * are merged into quads. MeshOf does a whole search for the small tests, while the random test
 * drives the search in parts and keeps its buffers from round to round.
 */
#include "game/voxel/meshing/FaceSearch.h"

#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "engine/core/Random.h"
#include "instruments/PlainMesher.h"

using namespace engine;
using namespace voxel;

namespace {

// A cell of value n is drawn in Palette[n - 1], and 0 is empty, so cell values here have to stay
// within 0 to 3.
const Color Palette[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// The default cell size of 1 is what CoveredFaces needs, since it turns positions back into cell
// coordinates.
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
    // The grid starts full of colour 1, so a box of value 0 carves a hole and a round without
    // boxes stays one solid block.
    CellGrid grid{size, std::vector<CellGrid::Cell>(size_t(size.x * size.y * size.z), 1)};
    const auto anyCell = [&] {
        return Int3(random.Range(0, size.x), random.Range(0, size.y), random.Range(0, size.z));
    };
    for (int boxes = random.Range(0, 8); boxes > 0; --boxes) {
        // Both corners belong to the box, so a and b may be the same cell and still give a box of
        // one.
        const Int3 a = anyCell(), b = anyCell(), low = glm::min(a, b), high = glm::max(a, b);
        const auto cell = CellGrid::Cell(random.Range(0, 4));
        // Cells that follow each other in x are neighbours in memory, so a row is filled in one
        // go: low.x = 2 and high.x = 4 write three cells from x = 2.
        for (int z = low.z; z <= high.z; ++z)
            for (int y = low.y; y <= high.y; ++y) std::fill_n(&grid.At({low.x, y, z}), high.x - low.x + 1, cell);
    }
    for (CellGrid::Cell& cell : grid.cells) {
        // The new value may equal the old one or be 0, so noise makes holes as well as specks of
        // colour.
        if (random.Value() < noise) cell = CellGrid::Cell(random.Range(0, 4));
    }
    return grid;
}

TEST(FaceSearch, OneVoxelIsSixQuadsWoundOutwards) {
    const Mesh mesh = MeshOf({{1, 1, 1}, {2}}, 2);
    ASSERT_EQ(mesh.VertexCount(), 24);
    // The first two quads look opposite ways, so their corners are taken in opposite order.
    // Triangle 0, 1, 3 has the edges (0, 0, 2) and (0, 2, 2), whose cross product is (-4, 0, 0):
    // outwards for the side at x = -1.
    EXPECT_THAT(std::vector(mesh.indexes.begin(), mesh.indexes.begin() + 12),
                testing::ElementsAre(0, 1, 3, 3, 2, 0, 4, 7, 5, 7, 4, 6));
    EXPECT_THAT(std::vector(mesh.positions.begin(), mesh.positions.begin() + 4),
                testing::ElementsAre(Vec3(-1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(-1, 1, 1)));
    EXPECT_THAT(mesh.colors, testing::Each(Palette[1]));

    // Normals worked out again on a copy have to match the written ones, which ties the winding of
    // all six sides to their normals.
    Mesh fromWinding = mesh;
    fromWinding.RecalculateNormals();
    EXPECT_EQ(fromWinding.normals, mesh.normals);
}

TEST(FaceSearch, MergesOnlyEqualColoursAndMeshesNothingOfNothing) {
    // Two equal cells merge into one box of 6 quads. With two colours the four long sides split,
    // which gives 4 * 2 + 2 = 10, and the sides where the cells touch are left out in both cases.
    EXPECT_EQ(MeshOf({{2, 1, 1}, {1, 1}}).VertexCount(), 6 * 4);
    EXPECT_EQ(MeshOf({{2, 1, 1}, {1, 2}}).VertexCount(), 10 * 4);
    EXPECT_EQ(MeshOf({{2, 1, 1}, {0, 0}}).VertexCount(), 0);
    // A side of 0 goes with an empty cell list, so the search must not read a cell here.
    EXPECT_EQ(MeshOf({{0, 5, 70}, {}}).VertexCount(), 0);
}

TEST(FaceSearch, GivesExactlyWhatThePlainMesherGivesOnRandomGrids) {
    Generator random(7);
    FaceSearch search;
    // The search and both meshes outlive the rounds, so anything left over from a larger grid
    // would show up as a difference in a later, smaller one.
    Mesh fast, plain;
    for (int round = 0; round < 300; ++round) {
        // Sides at and around the ends of a word, on one axis or two.
        constexpr int LongSides[] = {1, 31, 63, 64, 65, 128, 129, 200};
        Int3 size(random.Range(1, 7), random.Range(1, 7), random.Range(1, 7));
        for (int i = 0; i < 2; ++i) size[random.Range(0, 3)] = LongSides[random.Range(0, 8)];
        // Rounds 0, 10, 20 and so on are mostly noise, with short runs. The others use 0, 0.004 or
        // 0.008, which leaves long runs with few breaks or none.
        const CellGrid grid = RandomGrid(random, size, round % 10 == 0 ? 0.6f : float(round % 3) * 0.004f);

        search.Load(grid);
        std::vector<Quad> quads;
        search.SearchAxis(0, quads);
        // The middle axis is searched plane by plane, in its place between the other two, so that
        // the quads keep the order the plain mesher has. Five cells have six boundary planes,
        // hence the <=.
        for (int plane = 0; plane <= size.y; ++plane) search.SearchPlane(1, plane, quads);
        search.SearchAxis(2, quads);
        WriteQuads(quads, Palette, 0.3f, fast);
        MeasureQuads(quads, 0.3f, fast);
        instruments::MeshPlainly(grid, Palette, 0.3f, plain);

        ASSERT_TRUE(fast.positions == plain.positions && fast.indexes == plain.indexes &&
                    fast.normals == plain.normals && fast.colors == plain.colors)
            << "round " << round << ", size " << size.x << " x " << size.y << " x " << size.z;
        // The bounds and reach worked out from the quads are those of a pass over the vertices.
        Finish(plain);
        ASSERT_TRUE(fast.bounds.min == plain.bounds.min && fast.bounds.max == plain.bounds.max &&
                    fast.reach == plain.reach)
            << "round " << round;
    }
}

/// One side of a cell, as it would be drawn: where it is, which way it looks and in which colour.
struct Face {
    Int3 cell;
    int axis, direction;  ///< Direction is 1 along the axis and -1 against it.

    // Comparing two maps uses this operator on their entries, not the ordering below. That
    // ordering covers all five values, so faces share a key only when they are the same side.
    bool operator==(const Face&) const = default;
};
using Faces = std::map<Face, Color, decltype([](const Face& a, const Face& b) {
                           return std::tie(a.cell.x, a.cell.y, a.cell.z, a.axis, a.direction) <
                                  std::tie(b.cell.x, b.cell.y, b.cell.z, b.axis, b.direction);
                       })>;

/// The sides of solid cells that have nothing solid next to them.
Faces ExposedFaces(const CellGrid& grid) {
    Faces faces;
    ForCells(grid.size, [&](Int3 cell, int index) {
        // A solid neighbour hides a side whatever its colour, so only emptiness is tested below.
        if (grid.cells[size_t(index)] == CellGrid::Empty) return;
        for (int axis = 0; axis < 3; ++axis) {
            for (int direction : {-1, 1}) {
                Int3 next = cell;
                next[axis] += direction;
                // IsInside has to come first: it keeps At from being asked for a cell beyond the
                // grid, where a side counts as exposed.
                if (!IsInside(next, grid.size) || grid.At(next) == CellGrid::Empty)
                    faces[{cell, axis, direction}] = Palette[grid.cells[size_t(index)] - 1];
            }
        }
    });
    return faces;
}

/// The cell sides that a mesh of unit cells covers, quad by quad. A side covered twice, a quad whose normals are not
/// all one axis, or a triangle wound against its normal, fails the test.
Faces CoveredFaces(const Mesh& mesh) {
    Faces faces;
    // Each quad is taken to own four vertices and six indexes in a row, so quad 2 has vertices 8
    // to 11 and indexes 12 to 17.
    for (int quad = 0; quad * 4 < mesh.VertexCount(); ++quad) {
        const int first = quad * 4;
        const Vec3 normal = mesh.normals[size_t(first)];
        // The walk stops at axis 2 even if nothing was found, so a zero normal is still a valid
        // lookup and then fails the length check.
        int axis = 0;
        while (axis < 2 && normal[axis] == 0) ++axis;
        const int direction = normal[axis] > 0 ? 1 : -1;
        EXPECT_EQ(std::abs(normal[axis]), 1) << "quad " << quad;
        for (int triangle = 0; triangle < 2; ++triangle) {
            const auto corner = [&](int k) {
                return mesh.positions[mesh.indexes[size_t(quad * 6 + triangle * 3 + k)]];
            };
            // The cross product of two edges points to the side from which the triangle is wound,
            // so a positive dot product means that it agrees with the normal. A triangle without
            // area gives 0 and fails too.
            EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), normal), 0) << "quad " << quad;
        }
        Vec3 low = mesh.positions[size_t(first)], high = low;
        for (int k = 1; k < 4; ++k) {
            EXPECT_EQ(mesh.normals[size_t(first + k)], normal);
            EXPECT_EQ(mesh.colors[size_t(first + k)], mesh.colors[size_t(first)]);
            low = glm::min(low, mesh.positions[size_t(first + k)]);
            high = glm::max(high, mesh.positions[size_t(first + k)]);
        }
        // Cells are centred on their coordinates, so a plane at p - 0.5 lies behind cell p and in front of p - 1.
        const Int3 from = Int3(glm::round(low + 0.5f)), to = Int3(glm::round(high + 0.5f));
        Int3 cell = from;
        // For cell 2, the far side lies at 2.5, which rounds to 3 and needs 1 taken off. The near
        // side lies at 1.5 and rounds to 2, the cell itself.
        const int plane = from[axis] - (direction > 0 ? 1 : 0);
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        // The quad is flat along its axis, so the cells under it are counted along the other two
        // only, with `to` left out.
        for (cell[u] = from[u]; cell[u] < to[u]; ++cell[u]) {
            for (cell[v] = from[v]; cell[v] < to[v]; ++cell[v]) {
                cell[axis] = plane;
                // emplace leaves an existing entry alone and reports false, which is how an
                // overlap between quads is noticed.
                const bool isNew = faces.emplace(Face{cell, axis, direction}, mesh.colors[size_t(first)]).second;
                EXPECT_TRUE(isNew) << "quad " << quad << " covers a face twice";
            }
        }
    }
    return faces;
}

/// A grid with the colour numbers that `shape` gives each cell, 0 leaving it empty.
template <class Shape>
CellGrid Sculpt(Int3 size, Shape shape) {
    CellGrid grid{size, std::vector<CellGrid::Cell>(size_t(size.x * size.y * size.z))};
    ForCells(size, [&](Int3 cell, int index) { grid.cells[size_t(index)] = CellGrid::Cell(shape(cell)); });
    return grid;
}

TEST(FaceSearch, CoversEveryExposedFaceOnceInItsColourAsThePlainMesherDoes) {
    Generator random(3);
    const auto onEdge = [](Int3 size) {
        return [size](Int3 cell) {
            int sides = 0;
            // An axis counts once even when its size is 1 and the cell lies at both ends. Two or
            // more such axes put the cell on an edge or corner of the grid.
            for (int axis = 0; axis < 3; ++axis) sides += cell[axis] == 0 || cell[axis] == size[axis] - 1;
            return sides >= 2 ? 1 + (cell.x + cell.y + cell.z) % 3 : 0;
        };
    };
    const struct {
        const char* shape;
        CellGrid grid;
    } cases[] = {
        {"random fill", Sculpt({13, 9, 11}, [&](Int3) { return random.Range(0, 4) * (random.Value() < 0.5f); })},
        {"random fill past a word",
         Sculpt({70, 5, 66}, [&](Int3) { return random.Range(0, 4) * (random.Value() < 0.3f); })},
        {"hollow shell around a core",
         Sculpt({20, 20, 20},
                [](Int3 cell) {
                    // Depth is the number of cells to the nearest outside layer, 0 to 9 here.
                    // Depth 0 is the shell and 7 or more is a core from 7 to 12 on each axis, so
                    // the sides facing the gap between them must be found as well.
                    const int depth = std::min({cell.x, cell.y, cell.z, 19 - cell.x, 19 - cell.y, 19 - cell.z});
                    return depth == 0 ? 1 : depth >= 7 ? 3 : 0;
                })},
        {"bands of colour in a ball",
         Sculpt({31, 31, 31}, [](Int3 cell) { return Distance(Vec3(cell), Vec3(15)) <= 15 ? 1 + cell.y / 4 % 3 : 0; })},
        {"a full grid, to its edges", Sculpt({64, 3, 65}, [](Int3 cell) { return 1 + (cell.z >= 64); })},
        {"only the edges of the grid", Sculpt({129, 7, 64}, onEdge({129, 7, 64}))},
        {"one voxel", Sculpt({1, 1, 1}, [](Int3) { return 2; })},
        {"one voxel in the far corner",
         Sculpt({65, 2, 129}, [](Int3 cell) { return cell == Int3(64, 1, 128) ? 3 : 0; })},
        {"a thin rod of stripes", Sculpt({1, 100, 3}, [](Int3 cell) { return 1 + cell.y % 3 * (cell.z != 1); })},
        {"a slab of checks", Sculpt({200, 1, 9}, [](Int3 cell) { return 1 + (cell.x / 3 + cell.z) % 2; })},
    };
    for (const auto& [shape, grid] : cases) {
        SCOPED_TRACE(shape);
        Mesh plain;
        instruments::MeshPlainly(grid, Palette, 1, plain);
        const Mesh fast = MeshOf(grid);
        // The face sets are the same however sides are merged, so the vertex count is what shows a
        // mesh with more quads than the plain one.
        EXPECT_EQ(fast.VertexCount(), plain.VertexCount());
        const Faces exposed = ExposedFaces(grid);
        // Without this, two meshes with nothing in them would pass the comparisons below.
        ASSERT_FALSE(exposed.empty());
        EXPECT_TRUE(CoveredFaces(fast) == exposed);
        EXPECT_TRUE(CoveredFaces(plain) == exposed);
    }
}

}  // namespace
