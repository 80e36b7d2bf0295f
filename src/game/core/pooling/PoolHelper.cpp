#include "game/core/pooling/PoolHelper.h"

#include "game/core/level/LevelManager.h"

void PoolHelper::OnFirstFrame() {
    for (const PoolObjectSettings& settings : StartingObjects)
        for (const auto& original : settings.PoolableObjects)
            LevelManager::Instance().GetOrAddPool(*original, {}, settings.InitialCount);
}
