#pragma once

#include "engine/Core.h"

namespace KorvelEngine::Scripts::Pooling {

class ObjectPool;

/// An object's way back to its pool.
class PoolableObject : public engine::Component {
public:
    float LifeTime = 0;    ///< Above 0, it goes back this many seconds after each activation.
    std::string PoolName;  ///< Names its pool; when empty, the object's name does.

    /// Gives the object back. Before its first frame it knows no pool yet, and is destroyed instead.
    virtual void Destroy();
    /// For an owner that puts it to use again by itself: the pool no longer counts it as free.
    void Reclaim();
    bool IsDiscarded() const { return _discarded; }

    /// Of its collider, or else its renderer, at the last activation.
    engine::Vec3 Size() const { return _size; }
    void SetSize(engine::Vec3 size) { _size = size; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

private:
    engine::Vec3 _size{};
    engine::Transient<ObjectPool*> _objectPool;  ///< Owned by the level manager, which outlives every scene.
    engine::Transient<bool> _discarded;
};

/// The size of an object's collider, or else of its renderer; none when it has neither.
std::optional<engine::Vec3> MeasureSize(const engine::SceneObject& object);

}  // namespace KorvelEngine::Scripts::Pooling

using KorvelEngine::Scripts::Pooling::PoolableObject;

/// Marks the holder of a road item, which goes with its last pooled child. Its name must contain "Root".
class Die : public engine::Component {
public:
    void Destroy() { Object().Destroy(); }
};

/// A zone that gives back whatever pooled object leaves it, except the finish.
class PoolableObjectDestroyer : public engine::Component {
private:
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionExit(const engine::Collision& collision) override;
};
