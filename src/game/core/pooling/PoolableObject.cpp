/*
 * Takes pooled objects out of play: by a timer started at each activation, by a direct call, or on
 * leaving a destroyer zone. All three ways end in `Destroy`, which relies on the pool pointer
 * found in the first frame.
 */
#include "game/core/pooling/PoolableObject.h"

#include "engine/Physics.h"
#include "engine/render/Renderer.h"
#include "game/core/level/LevelManager.h"

using namespace engine;

namespace KorvelEngine::Scripts::Pooling {

std::optional<Vec3> MeasureSize(const SceneObject& object) {
    if (const Ref<Collider> collider = object.Get<Collider>()) return collider->WorldBounds().Size();
    if (const Ref<Renderer> renderer = object.Get<Renderer>()) return renderer->WorldBounds().Size();
    return std::nullopt;
}

void PoolableObject::Destroy() {
    if (_objectPool) {
        _objectPool->Free(Object());
    } else {
        _discarded = true;
        Object().Destroy();
    }
}

void PoolableObject::Reclaim() {
    if (_objectPool) _objectPool->Withdraw(Object());
}

void PoolableObject::OnEnable() {
    // An object with neither collider nor renderer keeps the size it had, such as one given
    // through `SetSize`.
    _size = MeasureSize(Object()).value_or(_size);
    if (LifeTime > 0) Schedule(LifeTime, &PoolableObject::Destroy);
}

void PoolableObject::OnDisable() {
    // A timer left running would send the object back early in its next use.
    CancelScheduled();
}

void PoolableObject::OnFirstFrame() {
    if (LevelManager::HasInstance()) _objectPool = &LevelManager::Instance().GetOrAddPool(Object(), PoolName);
}

}  // namespace KorvelEngine::Scripts::Pooling

namespace {

void Sweep(SceneObject& object) {
    const Ref<PoolableObject> poolable = object.Get<PoolableObject>();
    // The finish is told apart by name, so renaming it changes what is swept.
    if (poolable && !object.NameContains("Finish")) poolable->Destroy();
}

}  // namespace

void PoolableObjectDestroyer::OnTriggerExit(Collider& other) {
    Sweep(other.Object());
}

void PoolableObjectDestroyer::OnCollisionExit(const Collision& collision) {
    Sweep(collision.other.Object());
}
