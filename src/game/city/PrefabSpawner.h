#pragma once

#include "engine/Core.h"

/// Lays out the squares of the city.
class PrefabSpawner : public engine::Component {
public:
    static inline engine::Ref<PrefabSpawner> Instance;

    engine::List<engine::Ref<engine::SceneObject>> spawnedPrefabs;

    /// Reveals the square that the last battle opened.
    void ShowNewArea() {}

private:
    void OnCreate() override { Instance = this; }
};
