#include "game/core/pooling/ObjectPool.h"

#include "game/core/pooling/PoolableObject.h"

using namespace engine;

namespace KorvelEngine::Scripts::Pooling {
namespace {

/// Destruction waits for the end of the frame, so an object can still exist and yet be lost.
bool IsUsable(const Ref<SceneObject>& object) {
    if (!object) return false;
    const Ref<PoolableObject> poolable = object->Get<PoolableObject>();
    return !poolable || !poolable->IsDiscarded();
}

void DestroyIfEmptiedHolder(SceneObject& holder) {
    if (holder.ChildCount() > 0 || !holder.NameContains("Root")) return;
    if (const Ref<Die> die = holder.Get<Die>()) die->Destroy();
}

}  // namespace

ObjectPool::ObjectPool(SceneObject& original, int count) : GameObjectToPool(original) {
    Fill(count);
}

void ObjectPool::Fill(int count) {
    for (int i = 0; i < count; ++i) Free(GameObjectToPool->Copy());
    // Each copy is listed the first time it goes out, which should take nothing new.
    _instances.reserve(size_t(Count()));
}

void ObjectPool::Reserve(int count) {
    Fill(count - Count());
}

SceneObject& ObjectPool::Get(Vec3 position, Quat rotation) {
    SceneObject& object = TakeOrMake();
    Standing& standing = _standings[object.Id()];
    if (!standing.isListed) _instances.push_back(object);
    standing = {.isFree = false, .isListed = true};
    return object.SetActive(true).SetPosition(position).SetRotation(rotation);
}

SceneObject& ObjectPool::TakeOrMake() {
    while (HasFreeInstance()) {
        const Ref<SceneObject> object = FreeInstances.back();
        FreeInstances.pop_back();
        if (IsUsable(object)) return *object;
        _standings.erase(object.Id());
    }
    return GameObjectToPool->Copy();
}

void ObjectPool::Free(Ref<SceneObject> object) {
    if (!object) return;
    const bool wasFree = std::exchange(_standings[object.Id()].isFree, true);
    // One that sleeps under an inactive parent must not wake up on leaving it.
    if (wasFree || !object->IsActive()) object->SetActive(false);
    if (wasFree) return;

    const Ref<SceneObject> parent = object->Parent();
    if (parent) object->SetParent({});
    object->SetActive(false);
    FreeInstances.push_back(object);
    if (parent) DestroyIfEmptiedHolder(*parent);
}

void ObjectPool::Withdraw(SceneObject& object) {
    if (FreeInstances.Remove(object)) _standings[object.Id()].isFree = false;
}

void ObjectPool::FreeAll() {
    std::erase_if(_instances, [this](const Ref<SceneObject>& object) {
        if (!object) _standings.erase(object.Id());
        return !object;
    });
    // By index: a disable step may take objects from this very pool.
    for (int i = 0; i < _instances.Count(); ++i) Free(_instances[i]);
}

}  // namespace KorvelEngine::Scripts::Pooling
