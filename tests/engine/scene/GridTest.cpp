/*
 * Checks the conversion between world points and grid cells, first for a grid at the origin and
 * then for one that is moved and turned.
 */
#include "engine/scene/Grid.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

using GridTest = EngineTest;

TEST_F(GridTest, PointsRoundDownToTheirCellAndCellsGoBackToTheirCorner) {
    Grid& grid = CreateObject("Grid").Add<Grid>();
    grid.cellSize = Vec3(0.5f);
    // Cells are half a metre, and rounding goes down, not towards zero: -0.1 / 0.5 = -0.2 gives
    // -1, and -0.51 / 0.5 = -1.02 gives -2.
    const std::pair<Vec3, Int3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},      {{0.49f, 0, 0.5f}, {0, 0, 1}},
        {{-0.5f, 0, 0}, {-1, 0, 0}}, {{-0.1f, 0, -0.51f}, {-1, 0, -2}},
        {{3.6f, 1, -2}, {7, 2, -4}},
    };
    for (const auto& [point, cell] : cases) {
        EXPECT_EQ(grid.WorldToCell(point), cell) << point.x << " " << point.z;
        EXPECT_EQ(grid.WorldToCell(grid.CellToWorld(cell)), cell);
        EXPECT_EQ(grid.WorldToCell(grid.CellCenterToWorld(cell)), cell);
    }
    EXPECT_THAT(grid.CellToWorld({1, 0, 2}), IsNear({0.5f, 0, 1}));

    // Moved and turned, the cells go with their object.
    grid.Object().SetPosition({10, 0, 0}).SetAngles({0, 90, 0});
    // Turned by 90 degrees, the grid's x runs along world -z and its z along world x, so this is
    // the centre of the first cell.
    EXPECT_EQ(grid.WorldToCell({10.25f, 0, -0.25f}), Int3(0, 0, 0));
    EXPECT_THAT(grid.CellCenterToWorld({1, 0, 0}), IsNear({10.25f, 0.25f, -0.75f}));
}

}  // namespace
