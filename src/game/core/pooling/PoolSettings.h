#pragma once

#include "game/core/pooling/ObjectPool.h"

namespace KorvelEngine::Scripts::Spawner {

/// A template together with its pool.
struct PoolSettings {
    engine::Ref<engine::SceneObject> GameObjectToPool;
    int InitialSize = 1;  ///< A note for the designer: the pool is made with the registry's own count.
    bool PoolCanExpand = true;
    ObjectPool* _pool = nullptr;  ///< Owned by the level manager.

    ObjectPool* Pool() const { return _pool; }
    void Init();
    /// None without a template, or when the pool is used up and may not grow.
    engine::Ref<engine::SceneObject> GetFromPool();
};

}  // namespace KorvelEngine::Scripts::Spawner

using KorvelEngine::Scripts::Spawner::PoolSettings;
