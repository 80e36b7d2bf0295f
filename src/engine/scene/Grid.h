#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Cells of equal size laid along its object's axes, from its object's position. A world point belongs to the cell
/// that contains it, so the cells round down: with cells of 0.5, x = -0.1 lies in cell -1 and x = 0.5 in cell 1.
class Grid : public Component {
public:
    Vec3 cellSize{1};  ///< In the object's own space, so its scale applies.

    Int3 WorldToCell(Vec3 worldPoint) const;
    /// The corner of the cell nearest the origin's side on every axis: cell (1, 0, 2) of 0.5 cells is (0.5, 0, 1).
    Vec3 CellToWorld(Int3 cell) const;
    Vec3 CellCenterToWorld(Int3 cell) const;
};

}  // namespace engine
