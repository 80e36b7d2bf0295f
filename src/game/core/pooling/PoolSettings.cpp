/*
 * Looks up the template's pool on first use and keeps the pointer, so later draws skip the
 * registry.
 */
#include "game/core/pooling/PoolSettings.h"

#include "game/core/level/LevelManager.h"

void PoolSettings::Init() {
    if (GameObjectToPool && !_pool) _pool = &LevelManager::Instance().GetOrAddPool(*GameObjectToPool);
}

engine::Ref<engine::SceneObject> PoolSettings::GetFromPool() {
    Init();
    if (_pool && (_pool->HasFreeInstance() || PoolCanExpand)) return _pool->Get();
    return {};
}
