/*
 * Fills, searches and empties a grid whose cells lie in one flat list, with To1D and To3D leading
 * from position to index and back. Colours are held from 0 to 1 inside the grid but run to 255 in
 * model voxels, so they are converted on the way in and again on the way out. A removed cell is
 * reset to the default voxel, which is inactive, and the searches and counts pass over it.
 */
#include "game/voxel/rubblex/data/VoxelData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"

using namespace engine;

namespace Rubblex {
namespace {

// A squared distance, like those it is compared with; its root is about 31.6 cells.
constexpr float FurthestSquared = 999;

float Channel(float value) {
    // Drops the fraction and keeps the low eight bits, so 127.9 counts as 127 and 256 wraps round
    // to 0.
    return float(int(value) & 255) / 255;
}

float Squared(float value) {
    return value * value;
}

}  // namespace

Voxel::Voxel(Vec4 color255, bool isActive)
    : color{Channel(color255.x), Channel(color255.y), Channel(color255.z)}, active(isActive) {}

std::vector<int> VoxelData::GetVoxels() const {
    std::vector<int> voxels(Blocks.size());
    std::ranges::transform(Blocks, voxels.begin(), &Voxel::active);
    return voxels;
}

int VoxelData::GetVoxelCount() const {
    return int(std::ranges::count_if(Blocks, &Voxel::active));
}

bool VoxelData::Exists() const {
    return std::ranges::any_of(Blocks, &Voxel::active);
}

int VoxelData::GetNearestVoxel(Vec3 point, float maxDistance) const {
    // Only the box within reach is looked at, and of that only the rows that could still beat the best.
    const float reach = std::min(maxDistance, std::sqrt(FurthestSquared));
    Int3 low, high;
    for (int axis = 0; axis < 3; ++axis) {
        // Clamping to the grid keeps To1D in range. For a point too far outside, low ends up above
        // high and the loops do not run: x = -5 with a reach of 2 gives 0 to -3.
        low[axis] = std::max(FloorToInt(point[axis] - reach), 0);
        high[axis] = std::min(CeilToInt(point[axis] + reach), Size[axis] - 1);
    }

    int nearest = None;
    float best = FurthestSquared;
    for (int z = low.z; z <= high.z; ++z) {
        for (int y = low.y; y <= high.y; ++y) {
            const float alongY = Squared(float(y) - point.y), alongZ = Squared(float(z) - point.z);
            if (alongY + alongZ >= best) continue;
            for (int x = low.x; x <= high.x; ++x) {
                const int index = To1D({x, y, z});
                const float distance = Squared(float(x) - point.x) + alongY + alongZ;
                // The strict comparison lets the first of several equally near blocks stand.
                if (distance < best && Blocks[index].active) best = distance, nearest = index;
            }
        }
    }
    // The corners of the box lie beyond the reach. With a maxDistance of 2, a block at offset (2,
    // 2, 0) is looked at, but its distance of 2.83 rules it out here.
    return std::sqrt(best) > maxDistance ? None : nearest;
}

int VoxelData::GetRandomNeighboar(int voxel) const {
    constexpr int Sides = 6;
    const int first = Random::Range(0, Sides);
    for (int attempt = 0; attempt < Sides; ++attempt) {
        // Starts at a random side and goes round, so each of the six is tried once before giving
        // up. Sides 0 to 2 step up along x, y and z, and 3 to 5 step down: side 4 is y - 1.
        const int side = (first + attempt) % Sides;
        Int3 cell = To3D(voxel);
        cell[side % 3] += side < 3 ? 1 : -1;
        if (HasCell(cell) && Blocks[To1D(cell)].active) return To1D(cell);
    }
    return None;
}

Vec3 VoxelData::GetMinV3I(std::span<const int> indexes) const {
    Int3 least = Size;
    for (const int index : indexes) least = glm::min(least, To3D(index));
    return least;
}

ModelVoxel VoxelData::ToModelVoxel(int index) const {
    return {To3D(index), Blocks[index].color.WithAlpha(1).ToVec4() * 255.0f};
}

ModelVoxel VoxelData::Take(int index) {
    // The copy has to come before the reset, which wipes the colour.
    const ModelVoxel taken = ToModelVoxel(index);
    Blocks[index] = {};
    return taken;
}

Vec3 GetMinV3(std::span<const ModelVoxel> voxels) {
    Vec3 least = voxels.empty() ? Vec3(0) : voxels.front().position;
    for (const ModelVoxel& voxel : voxels) least = glm::min(least, voxel.position);
    return least;
}

VoxelData VoxToVoxelData::GenerateVoxelData(const VoxModel& model) {
    // A size of 3.7 becomes 3, and a negative one 0, so that the cell count cannot come out
    // negative from a single bad axis.
    VoxelData data(glm::max(Int3(glm::floor(model.size)), 0));
    for (const ModelVoxel& voxel : model.voxels) {
        if (!data.HasCell(voxel.position)) return {};
        data.Blocks[data.To1D(voxel.position)] = {voxel.color, true};
    }
    return data;
}

VoxelData VoxToVoxelData::GeneratePieceData(std::span<const ModelVoxel> voxels) {
    const Vec3 corner = GetMinV3(voxels);
    // Starting from 1 makes the grid at least two cells wide on each axis, even for a single
    // voxel. Voxels from x = 4 to 6 have their corner at 4 and a highest cell of 2, which makes
    // three cells.
    Int3 highest(1);
    for (const ModelVoxel& voxel : voxels) highest = glm::max(highest, Int3(voxel.position - corner));

    VoxelData data(highest + 1);
    for (const ModelVoxel& voxel : voxels) data.Blocks[data.To1D(voxel.position - corner)] = {voxel.color, true};
    return data;
}

}  // namespace Rubblex
