/*
 * Converts between world points and whole cells by way of the object's local space.
 */
#include "engine/scene/Grid.h"

namespace engine {

Int3 Grid::WorldToCell(Vec3 worldPoint) const {
    const Vec3 cells = Object().ToLocal(worldPoint) / cellSize;
    return {FloorToInt(cells.x), FloorToInt(cells.y), FloorToInt(cells.z)};
}

Vec3 Grid::CellToWorld(Int3 cell) const {
    return Object().ToWorld(Vec3(cell) * cellSize);
}

Vec3 Grid::CellCenterToWorld(Int3 cell) const {
    // Half a cell is added before scaling: cell 1 of size 0.5 has its centre at 1.5 * 0.5 = 0.75.
    return Object().ToWorld((Vec3(cell) + 0.5f) * cellSize);
}

}  // namespace engine
