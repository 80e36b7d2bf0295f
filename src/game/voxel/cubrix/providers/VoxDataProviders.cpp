/*
 * Builds a grid from a .vox file or as a plain cube and gives it to the voxel object found beside
 * the provider. Both overrides of Load call the base version first, since it sets targetObj, and
 * end in AssignVoxelData. The file provider can also load through a sequence, which leaves the
 * reading to a worker and assigns the grid afterwards.
 */
#include "game/voxel/cubrix/providers/VoxDataProviders.h"

#include "engine/core/App.h"
#include "engine/jobs/Job.h"
#include "game/voxel/cubrix/VoxelManager.h"
#include "game/voxel/cubrix/objects/VoxelObjBase.h"
#include "game/voxel/cubrix/providers/VoxelParser.h"

using namespace engine;

namespace Cubrix::VoxDataProviders {

void VoxDataProvider::Load(bool editorMode) {
    targetObj = Get<VoxelObjBase>();
    // Clearing marks the object as not yet created, so that the assignment goes through Create and
    // meshes within the call.
    if (editorMode) targetObj->Clear();
}

void VoxDataProvider::Clear() {
    targetObj = Get<VoxelObjBase>();
    targetObj->Clear();
}

void VoxDataProvider::ResetVoxelObject() {
    // A grid that arrives while a mesh is being made would be dropped; clearing stops that mesh
    // first.
    Clear();
    Load(false);
}

void VoxFileDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    if (modelPath.find_first_not_of(" \t\r\n") == std::string::npos)
        return Log::Warning("Model path is empty! ({})", Describe());
    if (modelIndex < 0) return Log::Warning("Model index can not be smaller than zero! ({})", Describe());

    std::optional<VoxelData> data;
    if (editorMode || !useModelCaching) {
        data = Tools::VoxelParser(modelPath, modelIndex, editorMode).ParseToVoxelData();
    } else if (const Ref<VoxelManager> manager = VoxelManager::Instance()) {
        data = manager->LoadAndCacheVoxFile(modelPath, modelIndex);
    }
    if (data) targetObj->AssignVoxelData(std::move(data), editorMode);
}

Sequence VoxFileDataProvider::LoadFileUsingWebRequest() {
    // The packed files lie on this device, so a worker answers the request.
    VoxFile reply;
    const std::filesystem::path address = App::AssetFolder() / (modelPath + ".vox");
    const Job request = Job::Start([&reply, &address] { reply = VoxFile::Read(address); });
    while (!request.IsDone()) co_await NextFrame();
    try {
        // Passes on a VoxError from the worker, and `reply` is read only after it.
        request.Complete();
    } catch (const VoxError& error) {
        Log::Error("Error reading vox file ({}): {}", Describe(), error.what());
        co_return;
    }
    if (std::optional<VoxelData> data = Tools::VoxelParser(modelPath, modelIndex, false).ToVoxelData(reply))
        Get<VoxelObjBase>()->AssignVoxelData(std::move(data), false);
}

void VoxCubeDataProvider::Load(bool editorMode) {
    VoxDataProvider::Load(editorMode);
    // A negative size counts as zero. A side of 3 gives 27 cells, all using the palette's single
    // colour.
    const int side = std::max(cubeSize, 0);
    const std::vector<Voxel> cells(size_t(side * side * side), {.color = 0, .active = 1});
    targetObj->AssignVoxelData(VoxelData(cells, {cubeColor}, Int3(side)), editorMode);
}

}  // namespace Cubrix::VoxDataProviders
