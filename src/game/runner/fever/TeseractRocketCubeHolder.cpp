/*
 * Passes pooled cubes through one slot. SpawnCube fetches one if none stands there and otherwise
 * sends it flying, while FreeCube returns one that never left.
 */
#include "game/runner/fever/TeseractRocketCubeHolder.h"

#include "game/core/level/LevelManager.h"
#include "game/runner/fever/TeseractRocketCube.h"

using namespace engine;

void TeseractRocketCubeHolder::SetMaterial(const MaterialPtr& material) {
    _material = material;
    Object().SetActive(true);
}

void TeseractRocketCubeHolder::SpawnCube(Vec3 origin, bool animate) {
    if (!_spawnedCube) {
        SceneObject& cube = LevelManager::Instance().GetOrAddPool(_poolableObject->Object()).Get();
        cube.SetParent(Object(), Keep::Local).SetLocalScale(1);
        _spawnedCube = cube.Get<TeseractRocketCube>();
        _spawnedCube->SetMaterial(_material);
        if (!animate) return;
    }
    // The reference is emptied as the cube leaves, so FreeCube cannot call back one that is in
    // flight.
    std::exchange(_spawnedCube, {})->Explode(origin);
    if (animate) Object().SetActive(false);
}

void TeseractRocketCubeHolder::FreeCube() {
    if (!_spawnedCube) return;
    if (_spawnedCube->Object().IsUnder(Object())) _spawnedCube->SendToPool();
    _spawnedCube = {};
}
