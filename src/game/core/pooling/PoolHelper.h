#pragma once

#include "game/core/flow/Singleton.h"

/// Fills pools ahead of play, so that a run does not stop to copy templates.
class PoolHelper : public PersistentSingleton<PoolHelper> {
public:
    struct PoolObjectSettings {
        int InitialCount = 0;
        engine::List<engine::Ref<engine::SceneObject>> PoolableObjects;
    };

    engine::List<PoolObjectSettings> StartingObjects;
    engine::Ref<engine::SceneObject> PoolableObjectContainer;

private:
    void OnFirstFrame() override;
};
