/*
 * Builds voxel grids and checks them as they are made, so that later code can index voxels and
 * palette unchecked. A grid from the cache passes through the same checks as one from loose lists.
 * Bad input throws and is not repaired.
 */
#include "game/voxel/cubrix/data/VoxelData.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/storage/VoxFile.h"

using namespace engine;

namespace Cubrix::Data {

CachedVoxelData CachedVoxelData::GetCopy() const {
    CachedVoxelData copy = *this;
    // `CreateCopy` leaves out the normal, which becomes 0.
    for (Voxel& voxel : copy.voxels) voxel = voxel.CreateCopy();
    return copy;
}

VoxelData::VoxelData(std::vector<Voxel> cells, std::vector<Color> colors, Int3 size)
    : voxels(std::move(cells)), palette(std::move(colors)), length(size) {
    // Workers index both lists unchecked.
    const auto hasColor = [this](Voxel voxel) { return !voxel.active || voxel.color < palette.size(); };
    // The signs are checked apart from the product, since a length of -2, -3, 4 also has a volume
    // of 24.
    if (glm::any(glm::lessThan(length, Int3(0))) || std::ssize(voxels) != Volume())
        throw Fault("A voxel grid's cells do not fill its length");
    if (!std::ranges::all_of(voxels, hasColor)) throw Fault("A voxel's colour is not in its grid's palette");
}

VoxelData::VoxelData(const VoxModel& model) : length(glm::max(glm::floor(model.size), 0.0f)) {
    voxels.resize(size_t(Volume()));
    std::vector<Vec4> seen;
    for (size_t i = 0; i < model.voxels.size(); ++i) {
        const auto& [position, color] = model.voxels[i];
        const Int3 cell(position);
        if (!voxel::IsInside(cell, length)) {
            const Fault fault("A voxel lies outside its model");
            Log::Warning("Error sorting Voxel Array! \n Voxel: {}, Array Position: {}/{}/{}{}", i, cell.x, cell.y,
                         cell.z, fault.what());
            throw fault;
        }
        // For a new colour this is the list's size, which is just where `push_back` then puts it.
        const auto place = std::ranges::find(seen, color) - seen.begin();
        if (place == std::ssize(seen)) seen.push_back(color);
        voxels[To1D(cell, length)] = {uint8_t(place), 1};
    }
    // Alpha becomes 1 here, but colours that differ only in alpha have kept separate places.
    for (Vec4 color : seen) palette.push_back({color.r / 255, color.g / 255, color.b / 255, 1});
}

VoxelData::VoxelData(CachedVoxelData cached)
    : VoxelData(std::move(cached.voxels), std::move(cached.palette), cached.length) {}

bool VoxelData::ActiveCountLarger(int min) const {
    int count = 0;
    for (Voxel voxel : voxels) {
        // With a `min` of 0 the first solid voxel settles it; a negative one still needs a solid
        // voxel for true.
        if (voxel.active && ++count > min) return true;
    }
    return false;
}

int VoxelData::GetActiveVoxelCount() const {
    int count = 0;
    for (const Voxel& voxel : voxels) count += voxel.active != 0;
    return count;
}

}  // namespace Cubrix::Data
