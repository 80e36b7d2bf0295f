/*
 * Keeps copies of fragment templates ready and hands out voxel models from a cache. The pools are
 * filled completely at creation; after that they regrow by at most one copy each in a frame, which
 * spreads the cost. A template without a pool, or whose pool has run dry, is copied on the spot.
 */
#include "game/voxel/cubrix/VoxelManager.h"

#include "engine/core/App.h"
#include "game/voxel/cubrix/providers/VoxelParser.h"

using namespace engine;

namespace Cubrix {

Ref<VoxelManager> VoxelManager::Instance() {
    if (!_instance) Log::Error("There is no Voxel Manager in the scene!");
    return _instance;
}

void VoxelManager::OnCreate() {
    if (_instance) return Object().Destroy();
    _instance = this;
    Object().KeepAcrossScenes();

    for (const auto& wanted : fragmentPools) {
        // A template listed twice gets one pool, with its first count above zero.
        if (wanted.instanceCount <= 0 || PoolOf(wanted.prefab)) continue;
        Pool& pool = objectPool.emplace_back(wanted);
        while (TopUp(pool)) continue;
    }
}

void VoxelManager::OnFrame() {
    // The flag is raised again while a pool still grows: one that is three short grows for three
    // frames, and the fourth finds it full.
    if (!std::exchange(poolChanged, false)) return;
    for (Pool& pool : objectPool) poolChanged |= TopUp(pool);
}

VoxelManager::Pool* VoxelManager::PoolOf(Ref<SceneObject> prefab) {
    return objectPool.Find([prefab](const Pool& pool) { return pool.wanted.prefab == prefab; });
}

bool VoxelManager::TopUp(Pool& pool) {
    if (std::ssize(pool.ready) >= pool.wanted.instanceCount) return false;
    pool.ready.emplace_back(pool.wanted.prefab->Copy(Object()).SetActive(false));
    return true;
}

SceneObject& VoxelManager::InstantiatePooled(SceneObject& prefab) {
    Pool* pool = PoolOf(prefab);
    if (!pool || pool->ready.empty()) return prefab.Copy();

    const Ref<SceneObject> taken = pool->ready.front();
    pool->ready.pop_front();
    poolChanged = true;
    // The waiting copy may be gone by now, and then a fresh one takes its place.
    return taken ? taken->SetActive(true).SetParent({}) : prefab.Copy();
}

SceneObject& VoxelManager::InstantiatePooled(SceneObject& prefab, Vec3 position, Quat rotation) {
    return InstantiatePooled(prefab).SetPosition(position).SetRotation(rotation);
}

std::optional<VoxelData> VoxelManager::LoadAndCacheVoxFile(const std::string& modelPath, int modelIndex) {
    const std::pair key(modelPath, modelIndex);
    if (const auto known = voxelCache.find(key); known != voxelCache.end()) return VoxelData(known->second.GetCopy());

    std::optional<VoxelData> parsed = Tools::VoxelParser(modelPath, modelIndex, false).ParseToVoxelData();
    // A failed parse is not stored, so the next call tries again.
    if (parsed) voxelCache[key] = parsed->ToCachedVoxelData();
    return parsed;
}

const std::filesystem::path& VoxelManager::LoadStreamingReader() {
    if (!_packedFiles) _packedFiles = App::AssetFolder();
    return *_packedFiles;
}

}  // namespace Cubrix
