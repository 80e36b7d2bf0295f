#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}
namespace KorvelEngine::Scripts::Pooling {
class PoolableObject;
}

class GridPart;

/// A crystal. It comes from a pool through `MergeManager::GetChest`.
class Chest : public engine::Component {
public:
    engine::Ref<KorvelEngine::Scripts::Pooling::PoolableObject> _poolableObject;
    engine::Ref<engine::SceneObject> _levelTextContainer;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _fireball;  ///< The model.
    engine::Color Color;

    int Level() const { return _level; }
    void SetLevel(int level);
    engine::Ref<engine::SceneObject> Crystal() const { return _fireball; }

    /// Lays it on a cell, which does not thereby hold it.
    void SetGridPosition(engine::Ref<GridPart> cell);
    void FollowMousePosition(engine::Vec3 position) { Object().SetPosition(position); }
    void SendPool();

private:
    void OnCreate() override;
    void OnEnable() override;

    int _level = 1;
};
