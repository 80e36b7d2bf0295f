#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/Core.h"
#include "game/voxel/cubrix/data/Settings.h"
#include "game/voxel/cubrix/data/VoxelData.h"

namespace engine {
struct Material;
}

namespace Cubrix {

namespace Data::Serializable {

/// A template of which some copies are kept ready.
struct PooledFragments {
    engine::Ref<engine::SceneObject> prefab;
    int instanceCount = 0;
};

}  // namespace Data::Serializable

/// What all voxel objects share: standard settings, a home for fragments, ready copies of them, and the models that
/// have been read. The first one lives across scenes; a later one destroys itself.
class VoxelManager : public engine::Component {
public:
    enum class ColliderType { None = 0, Standard = 1, Convex = 2 };

    // What `QuickSetup` gives a voxel object.
    std::shared_ptr<engine::Material> standardMaterial;
    ColliderType standardCollider = ColliderType::None;
    std::shared_ptr<const MeshSettingsObj> standardMeshSettings;
    std::shared_ptr<const IsoSettings> standardIsolationSettings;
    std::shared_ptr<const DynSettings> standardDynamicSettings;

    engine::Ref<engine::SceneObject> fragmentParent;
    engine::List<Data::Serializable::PooledFragments> fragmentPools;

    /// Logs an error when there is none.
    static engine::Ref<VoxelManager> Instance();
    static bool HasInstance() { return bool(_instance); }

    /// An active copy without a parent. It never comes back: it destroys itself, and the pool makes another.
    engine::SceneObject& InstantiatePooled(engine::SceneObject& prefab);
    engine::SceneObject& InstantiatePooled(engine::SceneObject& prefab, engine::Vec3 position, engine::Quat rotation);

    /// A grid of the caller's own. Each model is read only once.
    std::optional<VoxelData> LoadAndCacheVoxFile(const std::string& modelPath, int modelIndex);
    /// The folder of the packed files, which is looked up on the first call.
    const std::filesystem::path& LoadStreamingReader();

private:
    struct Pool {
        Data::Serializable::PooledFragments wanted;
        std::deque<engine::Ref<engine::SceneObject>> ready;
    };

    void OnCreate() override;
    void OnFrame() override;
    Pool* PoolOf(engine::Ref<engine::SceneObject> prefab);
    /// False when it is full.
    bool TopUp(Pool& pool);

    static inline engine::Ref<VoxelManager> _instance;

    bool poolChanged = false;
    engine::List<Pool> objectPool;
    std::map<std::pair<std::string, int>, CachedVoxelData> voxelCache;
    std::optional<std::filesystem::path> _packedFiles;
};

}  // namespace Cubrix
