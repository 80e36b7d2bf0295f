#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

namespace KorvelEngine::Scripts::Pooling {

/// The copies of one template. It hands them out, takes them back and never destroys one.
class ObjectPool {
public:
    engine::List<engine::Ref<engine::SceneObject>> FreeInstances;  ///< A stack: the last given back goes out next.
    engine::Ref<engine::SceneObject> GameObjectToPool;

    ObjectPool(engine::SceneObject& original, int count);

    /// Makes that many more free copies.
    void Fill(int count);
    /// Makes free copies until the pool holds `count` in all, out or in.
    void Reserve(int count);
    bool HasFreeInstance() const { return !FreeInstances.empty(); }
    /// The copies it holds, out or in.
    int Count() const { return int(_standings.size()); }

    /// An active copy without a parent. Its enable steps run before it is moved.
    engine::SceneObject& Get(engine::Vec3 position = {}, engine::Quat rotation = {});
    /// Game code calls `PoolableObject::Destroy` instead.
    void Free(engine::Ref<engine::SceneObject> object);
    void FreeAll();
    /// Takes one object off the free list, and leaves it as it is.
    void Withdraw(engine::SceneObject& object);

private:
    struct Standing {
        bool isFree = false;
        bool isListed = false;  ///< In `_instances`.
    };

    engine::SceneObject& TakeOrMake();

    engine::List<engine::Ref<engine::SceneObject>> _instances;  ///< All that were ever handed out, once each.
    std::map<engine::Handle, Standing> _standings;              ///< Spares searching the two lists.
};

}  // namespace KorvelEngine::Scripts::Pooling

using KorvelEngine::Scripts::Pooling::ObjectPool;
