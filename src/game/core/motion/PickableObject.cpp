/*
 * When something with a `CharacterController` touches it, leaves a copy of the effect in its place
 * and then goes away, through its `PoolableObject` if it has one and otherwise by being switched
 * off.
 */
#include "game/core/motion/PickableObject.h"

#include "engine/Physics.h"
#include "game/core/characters/CharacterController.h"
#include "game/core/pooling/PoolableObject.h"

using namespace engine;

void PickableObject::OnTriggerEnter(Collider& other) {
    TriggerEnter(other.Object());
}

void PickableObject::TriggerEnter(SceneObject& other) {
    if (!other.Get<CharacterController>()) return;
    if (PickEffect) PickEffect->Copy(Position(), Object().Rotation());
    if (const Ref<PoolableObject> poolable = Get<PoolableObject>()) {
        poolable->Destroy();
    } else {
        Object().SetActive(false);
    }
}
