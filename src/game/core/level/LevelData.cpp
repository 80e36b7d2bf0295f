/*
 * Picks an item's look at random, catching the empty list first.
 */
#include "game/core/level/LevelData.h"

#include "engine/core/Random.h"

engine::Ref<engine::SceneObject> LevelItem::prefab() const {
    return prefabs.empty() ? nullptr : engine::Random::Pick(prefabs);
}
