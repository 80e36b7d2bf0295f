/*
 * Turns one model of a .vox file into a voxel grid. ParseToVoxelData reads the file, from the
 * asset folder in editor mode and from the voxel manager's folder otherwise, then picks the model
 * by its index and converts it. A step that fails logs the reason and returns an empty result,
 * which the callers here pass on.
 */
#include "game/voxel/cubrix/providers/VoxelParser.h"

#include "engine/core/App.h"
#include "game/voxel/cubrix/VoxelManager.h"

using namespace engine;

namespace Cubrix::Tools {

std::optional<VoxelData> VoxelParser::ParseToVoxelData() const {
    const std::optional<VoxFile> file = ReadVoxFile();
    return file ? ToVoxelData(*file) : std::nullopt;
}

std::optional<VoxelData> VoxelParser::ToVoxelData(const VoxFile& file) const {
    const VoxModel* model = GetModelFromVoxFile(file);
    return model ? std::optional<VoxelData>(*model) : std::nullopt;
}

// Unlike ReadVoxFile this catches nothing, and it looks in the asset folder whatever the mode.
std::vector<VoxModel> VoxelParser::GetModels() const {
    return VoxFile::Read(App::AssetFolder() / path).models;
}

std::optional<VoxFile> VoxelParser::ReadVoxFile() const {
    try {
        return editorMode ? ReadVoxUsingIO() : ReadVoxUsingStreamingReader();
    } catch (const VoxError& error) {
        // Only a VoxError ends here; other exceptions go on to the caller.
        Log::Error("Error reading vox file {}: {}", path, error.what());
        return std::nullopt;
    }
}

std::optional<VoxFile> VoxelParser::ReadVoxUsingStreamingReader() const {
    const Ref<VoxelManager> manager = VoxelManager::Instance();
    if (!manager) {
        Log::Error("The streaming reader cannot be used without a voxel manager");
        return std::nullopt;
    }
    const std::filesystem::path file = manager->LoadStreamingReader() / path;
    if (exists(file)) return VoxFile::Read(file);
    Log::Error("The file {} does not exist!", path);
    return std::nullopt;
}

std::optional<VoxFile> VoxelParser::ReadVoxUsingIO() const {
    const std::filesystem::path file = App::AssetFolder() / path;
    if (exists(file)) return VoxFile::Read(file);
    Log::Error("Invalid Path, file does not exist");
    return std::nullopt;
}

// The pointer leads into `file` and holds only as long as that does. With three models, indices 0
// to 2 are accepted.
const VoxModel* VoxelParser::GetModelFromVoxFile(const VoxFile& file) const {
    if (index >= 0 && index < std::ssize(file.models)) return &file.models[index];
    Log::Error("Invalid modelIndex, your index is too high and is not present in the vox file!");
    return nullptr;
}

}  // namespace Cubrix::Tools
