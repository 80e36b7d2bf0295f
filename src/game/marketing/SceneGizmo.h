#pragma once

#include <vector>

#include "engine/Core.h"

/// A grid for lining up the things of a screenshot. The game never draws it; with `overlay` on, a debug view does:
/// the cells' edges, and a small target at each centre.
class SceneGizmo : public engine::Component {
public:
    int gridSizeX = 0, gridSizeY = 0;  ///< Cells across and up.
    float cellSize = 1;                ///< Edge of a cell.
    engine::Color gridColor;
    bool overlay = false;

    /// The centre of each cell, in the plane of the object's x and y, row by row.
    std::vector<engine::Vec3> CellCentres() const;

private:
    void OnFrame() override;
    void Build();
    void Clear();

    engine::List<engine::Ref<engine::SceneObject>> _drawn;
};
