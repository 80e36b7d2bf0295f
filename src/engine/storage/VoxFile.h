#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// One solid cell of a model.
struct ModelVoxel {
    Vec3 position;  ///< Whole numbers, on the file's own axes: z is up.
    Vec4 color;     ///< Red, green, blue and alpha, each from 0 to 255.
};

/// A box of cells, and those among them that are solid, in file order.
struct VoxModel {
    Vec3 size;
    std::vector<ModelVoxel> voxels;
};

/// A .vox file cannot be read. The message is one line that says why.
struct VoxError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The models of a .vox file. Its scene graph, layers, materials and cameras are passed over.
struct VoxFile {
    static constexpr int MaxSide = 256;  ///< A coordinate is stored in one byte.
    /// Of all the models of a file together: a 128-cell cube, which is fifty times what the largest of ours needs. Each
    /// cell costs memory and meshing whether it is solid or not, so a few bytes could otherwise ask for minutes.
    static constexpr int64_t MaxCells = 128 * 128 * 128;

    std::vector<VoxModel> models;  ///< In file order. There is at least one, and every voxel lies inside its model.

    /// Both throw a `VoxError`. Neither trusts a size that the bytes do not bear out, nor one past `MaxCells`.
    static VoxFile Parse(std::string_view bytes);
    static VoxFile Read(const std::filesystem::path& path);
};

}  // namespace engine
