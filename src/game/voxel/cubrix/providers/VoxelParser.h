#pragma once

#include <optional>
#include <string>

#include "engine/storage/VoxFile.h"
#include "game/voxel/cubrix/data/VoxelData.h"

namespace Cubrix::Tools {

/// Reads one model of a .vox file among the game's assets. Whatever goes wrong is logged, and gives none.
class VoxelParser {
public:
    /// `modelPath` has no extension. In editor mode it needs no voxel manager.
    VoxelParser(const std::string& modelPath, int modelIndex, bool editorMode)
        : path(modelPath + ".vox"), index(modelIndex), editorMode(editorMode) {}

    std::optional<VoxelData> ParseToVoxelData() const;
    /// The grid of this parser's model in a file that was come by in another way.
    std::optional<VoxelData> ToVoxelData(const engine::VoxFile& file) const;
    /// Every model of the file; a missing file is a fault.
    std::vector<engine::VoxModel> GetModels() const;

private:
    std::optional<engine::VoxFile> ReadVoxFile() const;
    std::optional<engine::VoxFile> ReadVoxUsingStreamingReader() const;
    std::optional<engine::VoxFile> ReadVoxUsingIO() const;
    const engine::VoxModel* GetModelFromVoxFile(const engine::VoxFile& file) const;

    std::string path;
    int index;
    bool editorMode;
};

}  // namespace Cubrix::Tools
