#pragma once

#include <span>
#include <vector>

#include "engine/storage/VoxFile.h"
#include "game/voxel/Cells.h"

namespace Rubblex {

/// One cell of a grid. As it is first made, black and inactive, it stands for a removed voxel.
struct Voxel {
    engine::Color color{0, 0, 0};
    bool active = false;

    Voxel() = default;
    /// From channels that run to 255. Alpha is passed over.
    Voxel(engine::Vec4 color255, bool isActive);

    bool operator==(const Voxel&) const = default;
};

/// A grid of coloured cells on the axes of its .vox file, where z is up. Cell (x, y, z) is the unit cube round that
/// point.
struct VoxelData {
    static constexpr int None = -1;  ///< What a search answers when it finds nothing.

    engine::Int3 Size;
    std::vector<Voxel> Blocks;  ///< x runs fastest, then y, then z.

    VoxelData() = default;
    explicit VoxelData(engine::Int3 size) : Size(size), Blocks(size_t(size.x * size.y * size.z)) {}

    int To1D(engine::Int3 cell) const { return voxel::IndexOf(cell, Size); }
    engine::Int3 To3D(int index) const { return voxel::CellOf(index, Size); }
    int CellCount() const { return int(Blocks.size()); }
    bool HasIndex(int index) const { return index >= 0 && index < CellCount(); }
    bool HasCell(engine::Int3 cell) const { return voxel::IsInside(cell, Size); }

    /// 1 for each active block and 0 for each other.
    std::vector<int> GetVoxels() const;
    int GetVoxelCount() const;
    bool Exists() const;

    /// The active block nearest to a point of the grid, and of several the first. It sees about 31 cells far at most.
    int GetNearestVoxel(engine::Vec3 point, float maxDistance) const;
    /// Any active block that shares a face with this one.
    int GetRandomNeighboar(int voxel) const;
    /// The smallest coordinate along each axis among these cells; the grid's size when there are none.
    engine::Vec3 GetMinV3I(std::span<const int> indexes) const;

    engine::ModelVoxel ToModelVoxel(int index) const;
    /// Empties a cell, and answers with what it held.
    engine::ModelVoxel Take(int index);

    bool operator==(const VoxelData&) const = default;
};

/// The smallest position along each axis; zero when there are no voxels.
engine::Vec3 GetMinV3(std::span<const engine::ModelVoxel> voxels);

namespace VoxToVoxelData {

/// A later voxel replaces an earlier one in the same cell. With a voxel outside the model's size, the grid has no
/// cells.
VoxelData GenerateVoxelData(const engine::VoxModel& model);
/// A grid just large enough for the voxels of one piece, whose smallest position becomes cell 0.
VoxelData GeneratePieceData(std::span<const engine::ModelVoxel> voxels);

}  // namespace VoxToVoxelData

}  // namespace Rubblex
