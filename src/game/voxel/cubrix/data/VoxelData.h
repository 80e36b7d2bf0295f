#pragma once

#include <cstdint>
#include <vector>

#include "game/voxel/Cells.h"

namespace engine {
struct VoxModel;
}

namespace Cubrix::Data {

/// One cell of a grid.
struct Voxel {
    static const Voxel emptyVoxel;

    uint8_t color = 0;   ///< A place in the grid's palette.
    uint8_t active = 0;  ///< 0 for an empty cell.
    uint8_t normal = 0;  ///< The side of a face; 0 in every grid.

    Voxel CreateCopy() const { return {color, active}; }
    bool Equals(Voxel other) const {
        return color == other.color && !active == !other.active && normal == other.normal;
    }
};

inline constexpr Voxel Voxel::emptyVoxel{};

/// A grid as the model cache keeps it.
struct CachedVoxelData {
    std::vector<Voxel> voxels;
    std::vector<engine::Color> palette;
    engine::Int3 length;

    CachedVoxelData GetCopy() const;
};

/// A box of cells and the colours that they name. It has no units: its object says how large a cell is.
class VoxelData {
public:
    std::vector<Voxel> voxels;  ///< x runs fastest, then y, then z.
    std::vector<engine::Color> palette;
    engine::Int3 length;

    VoxelData() = default;
    /// A fault unless there is a voxel for each cell and a colour for each solid one.
    VoxelData(std::vector<Voxel> voxels, std::vector<engine::Color> palette, engine::Int3 length);
    /// The palette is the model's colours in the order in which they first appear. A voxel outside the model is a
    /// fault.
    explicit VoxelData(const engine::VoxModel& model);
    explicit VoxelData(CachedVoxelData cached);

    static int To1D(int x, int y, int z, engine::Int3 length) { return To1D({x, y, z}, length); }
    static int To1D(engine::Int3 cell, engine::Int3 length) { return voxel::IndexOf(cell, length); }
    static engine::Int3 To3D(int index, engine::Int3 length) { return voxel::CellOf(index, length); }

    int Volume() const { return length.x * length.y * length.z; }
    bool IsEmpty() const { return !ActiveCountLarger(0); }
    /// Stops counting as soon as it knows.
    bool ActiveCountLarger(int min) const;
    int GetActiveVoxelCount() const;
    CachedVoxelData ToCachedVoxelData() const { return {voxels, palette, length}; }
};

}  // namespace Cubrix::Data

namespace Cubrix {
using Data::CachedVoxelData, Data::Voxel, Data::VoxelData;
}
