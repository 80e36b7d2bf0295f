#pragma once

#include <span>

#include "engine/render/meshes/Mesh.h"
#include "game/voxel/meshing/CellGrid.h"

namespace instruments {

/// Greedy meshing the straightforward way, a cell at a time: what the face search is checked and timed against.
/// Replaces the positions, normals, colours and indexes of `mesh`, reusing their memory.
void MeshPlainly(const voxel::CellGrid& grid, std::span<const engine::Color> palette, float cellSize,
                 engine::Mesh& mesh);

}  // namespace instruments
