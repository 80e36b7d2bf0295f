#pragma once

#include "engine/Core.h"

/// Lays out the squares of the city. A placeholder until the city comes: it lays out nothing yet.
class PrefabSpawner : public engine::Component {
public:
    static inline engine::Ref<PrefabSpawner> Instance;

    engine::List<engine::Ref<engine::SceneObject>> spawnedPrefabs;

    /// Will reveal the square that the last battle opened; does nothing until the city comes.
    void ShowNewArea() {}

private:
    void OnCreate() override { Instance = this; }
};
