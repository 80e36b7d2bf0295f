#include "game/runner/finish/Pickup.h"

#include "game/core/level/LevelManager.h"

using namespace engine;

void Pickup::Jump() {
    constexpr float RestingY = 1.074f;
    tween::Jump(Object(), {Position().x, RestingY, Position().z}, 3, 1, 1);
}

void Pickup::Vanish(SceneObject& effect) {
    LevelManager::Instance().GetOrAddPool(effect).Get(Position() + axis::Up * 0.5f);
    // One that is caught in mid-air must not fly on in its next life.
    tween::Complete(Object());
    if (_poolableObject) {
        _poolableObject->Destroy();
    } else {
        Object().SetActive(false);
    }
}
